#pragma once

#include "engine/objects/Transform.h"
#include "game/screens/managers/UIManagerLayoutGroupItem.h"

// The manager cards of the box opening: taken from the pool "UIManagerLayoutGroupItem" (a
// copy of the card's template when the game has no such pool) and given back there.
class GachaCards {
 public:
  // A card of that manager in that mode, a child of `parent` with its transform reset.
  static UIManagerLayoutGroupItem* take(engine::Transform* parent, int managerId,
                                        UIManagerLayoutGroupItem::eItemType mode);
  // The card back to its pool (a copy is destroyed), its tweens ended without their
  // completions; nothing for none.
  static void giveBack(UIManagerLayoutGroupItem* card);
};
