#pragma once

#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/UILayoutGroupItemCreateData.h"
#include "game/data/kinds/eDecoAbility.h"
#include "game/screens/widgets/UIGameLayoutGroup.h"
#include "game/screens/widgets/UIGameLayoutGroupItem.h"

// The summed bonuses of the decorations: one line per ability type, in value order
// (ShipAmountUp to TransportTimeDown), each the type's title (strings 4125 to 4132) and the
// total over every decoration record of the current field, built or not, as "10.0%".
class UIDecoTotalAbilityLayoutGroup : public UIGameLayoutGroup {
 public:
  void initialize(Tamlib::UILayoutGroupCreateData* createData) override;

  static UIDecoTotalAbilityLayoutGroup* build(engine::GameObject& parent, engine::Vector2 size,
                                              engine::Vector2 position);
};

class UIDecoTotalAbilityLayoutGroupItemCreateData : public Tamlib::UILayoutGroupItemCreateData {
 public:
  eDecoAbility abilityType = eDecoAbility::ShipAmountUp;
};

class UIDecoTotalAbilityLayoutGroupItem : public UIGameLayoutGroupItem {
 public:
  // The template at UI/Item/UIDecoTotalAbilityLayoutGroupItem.
  static void buildTemplate(engine::GameObject& root);
  void setLineLayout(engine::Text* ability, engine::Text* abilityValue);

  // A UIDecoTotalAbilityLayoutGroupItemCreateData.
  void initialize(Tamlib::UILayoutGroupItemCreateData* data) override;

 private:
  engine::Ref<engine::Text> m_textAbility;
  engine::Ref<engine::Text> m_textAbilityValue;
};
