#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UILayoutGroupItemCreateData.h"
#include "game/screens/widgets/UIGameLayoutGroupItem.h"

// One ability line of a manager level: its description with the value, and in Catalog mode
// an arrow and the next level's value (neither at the last level). Select mode is the
// compact line of the slot and select panels: no background, no next value.
class UIAbilityLayoutGroupItem : public UIGameLayoutGroupItem {
 public:
  enum class eItemType { Catalog = 0, Select = 1 };

  // The template at UI/Item/UIAbilityLayoutGroupItem.
  static void buildTemplate(engine::GameObject& root);
  static constexpr engine::Vector2 LineSize{640.0f, 60.0f};

  struct Layout {
    engine::Text* ability = nullptr;
    engine::Text* nextAbilityValue = nullptr;
    engine::GameObject* arrow = nullptr;
    engine::Image* bg = nullptr;
    engine::Color catalogModeTextColor;
    engine::Color selectModeTextColor;
  };
  // Set by the template.
  void setLineLayout(const Layout& layout);

  // A UIAbilityLayoutGroupItemCreateData.
  void initialize(Tamlib::UILayoutGroupItemCreateData* data) override;

 private:
  engine::Ref<engine::Text> m_textAbility;
  engine::Ref<engine::Text> m_textNextAbilityValue;
  engine::Ref<engine::GameObject> m_objArrow;
  engine::Ref<engine::Image> m_imgBg;
  engine::Color m_catalogModeTextColor;
  engine::Color m_selectModeTextColor;
};

class UIAbilityLayoutGroupItemCreateData : public Tamlib::UILayoutGroupItemCreateData {
 public:
  UIAbilityLayoutGroupItem::eItemType itemType = UIAbilityLayoutGroupItem::eItemType::Catalog;
  std::string textAbility;
  std::string textNextAbilityValue;
  bool isMax = false;
};
