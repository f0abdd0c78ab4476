#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/manager/UIGameWindow.h"

class UIManagerSlotPanel;
class UIUpgradePanel;

// Where a fishing spot is levelled up: its name, fish (icon and price) and grade, its manager
// slot, the four level-up rows (anglers, ship amount, ship speed, ship process time) and page buttons to the
// previous and the next spot of its chain, each shown only when that spot is owned. Paging
// rebinds the window to the other spot without closing it.
//
// Buttons of its template: "FishingSpotPrevButton", "FishingSpotNextButton",
// "FishingSpotCloseButton", and the rows' "Upgrade<Kind>Button".
class UIFishingSpotWindow : public UIGameWindow {
 public:
  using UIGameWindow::Dispose;

  // The template at eWindow::path(eWindow::FishingSpotWindow).
  static void buildTemplate(engine::GameObject& root);

  struct Layout {
    engine::Text* title = nullptr;
    engine::Image* fishIcon = nullptr;
    engine::Text* fishPrice = nullptr;
    engine::Text* grade = nullptr;
    engine::Button* prevButton = nullptr;
    engine::Button* nextButton = nullptr;
    UIManagerSlotPanel* managerSlotPanel = nullptr;
    std::vector<UIUpgradePanel*> upgradePanels;
  };
  // Set by the template.
  void setFishingSpotLayout(const Layout& layout);

  int fishingSpotId() const { return m_fishingSpotId; }

  // The window set-up, changeData with the create data's fishingSpotId (a
  // UIFishingSpotWindowCreateData), then Se_BtnFishing.
  void initialize(Tamlib::UIWindowCreateData& createData) override;
  // Rebuilds the manager slot for that spot (click mode on), binds the rows to it, then the
  // page buttons, title and fish.
  void changeData(int fishingSpotId);
  void refresh() override;
  void refreshPanels();
  void refreshPageButtons();
  void refreshFishInfo();
  // Page buttons: to the next (previous) spot of the chain when it is owned; Se_BtnSub
  // either way.
  void onNextPage();
  void onPrevPage();

 protected:
  // With disposing: the manager slot and every row, then the window base.
  void Dispose(bool disposing) override;

 private:
  void page(bool next);

  engine::Ref<engine::Text> m_textTitle;
  engine::Ref<engine::Image> m_imgFishIcon;
  engine::Ref<engine::Text> m_textFishPrice;
  engine::Ref<engine::Text> m_textGrade;
  engine::Ref<engine::Button> m_prevButton;
  engine::Ref<engine::Button> m_nextButton;
  engine::Ref<UIManagerSlotPanel> m_managerSlotPanel;
  std::vector<engine::Ref<UIUpgradePanel>> m_upgradePanels;
  int m_fishingSpotId = 0;
};
