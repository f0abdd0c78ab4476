#pragma once

#include "engine/base/BigInteger.h"
#include "engine/objects/Ref.h"

namespace engine {
class Transform;
}
class BoosterData;
class BoosterRow;
class CharacterModel;
enum class eBooster;
enum class eDecoAbility;

// What the fishing spots, deliveries and stalls share: the field played, its boosters and
// decoration bonuses, the manager figure at a content and the floating "Level Up" text.
// Each look-up that finds nothing says so once in the log and answers a neutral value.
class FieldContentHelper {
 public:
  // The play record's current field; 0 without the record.
  static int playFieldId();

  // The booster of that kind of the field played and its Booster row; null when missing.
  static BoosterData* booster(eBooster type);
  static const BoosterRow* boosterRow(const BoosterData& booster);
  // Whether the booster of that kind of the field played is running now.
  static bool isBoosterRunning(eBooster type);

  // The total decoration bonus of that kind of the field played (a fraction).
  static float decoAbility(eDecoAbility type);

  // The pooled figure of the manager (its Manager row's model), placed at the point's
  // position and rotation and not parented; null when the row or its pool gives none.
  static CharacterModel* createManagerModel(int managerId, const engine::Transform* point);
  // Returns the figure to its pool and clears the handle.
  static void removeManagerModel(engine::Ref<CharacterModel>& model);

  // The floating "Level Up" text at the anchor's position, on the root canvas.
  static void showLevelUpText(const engine::Transform* location);
  // A floating "+" amount (the gold of a sale) at the anchor's position.
  static void showGoldText(const BigInteger& amount, const engine::Transform* location);
};
