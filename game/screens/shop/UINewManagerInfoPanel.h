#pragma once

#include <deque>
#include <functional>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIPanel.h"
#include "game/data/rules/GachaData.h"

class UIAbilityLayoutGroup;
class UIManagerLayoutGroupItem;

// Presents new managers one per tap: name, grade (in the grade's colour), kind (in the kind's
// colour) and the first level's abilities, with the manager's card when opened with one. It
// fades in over a quarter second (taking no taps meanwhile); the tap after the last manager
// fades it out, runs its close callback once, plays the close sound and runs tutorial 1001.
//
// The panel takes its taps through its full-size button.
class UINewManagerInfoPanel : public Tamlib::UIPanel {
 public:
  using UIPanel::Dispose;

  static constexpr float FadeSeconds = 0.25f;
  static constexpr int CloseShopTutorial = 1001;

  // The panel over the whole of `parent` (hidden until opened): the card's place at the top,
  // the texts and abilities under it, and its full-size tap button "<buttonPrefix>InfoPanelButton".
  static UINewManagerInfoPanel* build(engine::GameObject& parent, std::string_view buttonPrefix);

  struct Layout {
    engine::Text* name = nullptr;
    engine::Text* type = nullptr;
    engine::Text* grade = nullptr;
    UIAbilityLayoutGroup* abilityLayoutGroup = nullptr;
    engine::RectTransform* cardPoint = nullptr;
    engine::CanvasGroup* infoPanel = nullptr;
  };
  // Set by the template.
  void setInfoLayout(const Layout& layout);

  // Hidden at alpha 0.
  void initialize() override;
  // Shows the queue's head, with a card of its own when createItem.
  void open(std::deque<GachaData> gachaDatas, bool createItem);
  void onTouch();
  void refresh(int managerId);
  void close();

  std::function<void()> closeCallback;

 protected:
  // With disposing: the card back to its pool, the fades ended, the callback dropped.
  void Dispose(bool disposing) override;

 private:
  void fade(float from, float to, std::function<void()> done);

  engine::Ref<engine::Text> m_textName;
  engine::Ref<engine::Text> m_textType;
  engine::Ref<engine::Text> m_textGrade;
  engine::Ref<UIAbilityLayoutGroup> m_abilityLayoutGroup;
  engine::Ref<engine::RectTransform> m_cardPoint;
  engine::Ref<engine::CanvasGroup> m_cvInfoPanel;
  engine::Ref<UIManagerLayoutGroupItem> m_managerItem;
  std::deque<GachaData> m_gachaDatas;
};
