#pragma once

#include "game/screens/widgets/UIGameLayoutGroup.h"

// The decoration window's list: one row per row of the Deco table, in table order, whatever
// field the decoration belongs to.
class UIDecoLayoutGroup : public UIGameLayoutGroup {
 public:
  // Adds the rows and reloads.
  void initialize(Tamlib::UILayoutGroupCreateData* createData) override;
  void addItems();

  // Makes the list on a new child of `parent`, its rows stacked downwards.
  static UIDecoLayoutGroup* build(engine::GameObject& parent, engine::Vector2 size, engine::Vector2 position);
};
