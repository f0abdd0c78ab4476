#pragma once

#include <string_view>

#include "engine/base/Color.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/widgets/UIGameLayoutGroupItem.h"

class LanguageRow;

// One language of the language list: its own name, in the selected colours while it is the
// saved language. A tap asks whether to change to it (also when it is the language in use)
// and, confirmed, saves it in the setting record and the "Language" preference and reloads
// the game so that every text is drawn in it.
//
// The item's object is named "LanguageItem" followed by its language ("LanguageItemEn").
class UILanguageLayoutGroupItem : public UIGameLayoutGroupItem {
 public:
  static constexpr std::string_view ItemPath = "UI/Item/UILanguageLayoutGroupItem";
  static constexpr std::string_view ObjectPrefix = "LanguageItem";

  // The template at ItemPath.
  static void buildTemplate(engine::GameObject& root);

  struct Layout {
    engine::Text* language = nullptr;
    engine::Image* selectBg = nullptr;
    engine::Color selectedBgColor;
    engine::Color unselectedBgColor;
    engine::Color selectedTextColor;
    engine::Color unselectedTextColor;
  };
  // Set by the template.
  void setItemLayout(const Layout& layout);

  void initialize(Tamlib::UILayoutGroupItemCreateData* data) override;
  void select();
  void unselect();
  void onClick() override;

  const LanguageRow* languageRow() const { return m_languageRow; }

 private:
  engine::Ref<engine::Text> m_textLanguage;
  engine::Ref<engine::Image> m_imgSelectBg;
  engine::Color m_selectedBgColor;
  engine::Color m_unselecteBgColor;
  engine::Color m_selectedTextColor;
  engine::Color m_unselecteTextColor;
  const LanguageRow* m_languageRow = nullptr;
};
