#pragma once

#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/events/BaseEventArgs.h"
#include "game/screens/manager/UIGameWindow.h"

class UIDeliveryPanel;
class UIStallPanel;
class UIStallWindowTab;

// Where a stall and its delivery are levelled up: the stall's name and fish (icon and price),
// a two-tab bar switching between the stall's page (sale amount, sale time) and the
// delivery's (transport amount, move speed, process time), and page buttons to the previous
// and the next stall. It opens on the stall's tab. Paging moves the stall and the delivery
// together, and only when both are owned.
//
// Buttons of its template: "StallPrevButton", "StallNextButton", "StallCloseButton", the
// tabs "StallTabStallButton" and "StallTabDeliveryButton", and the rows'
// "Upgrade<Kind>Button".
class UIStallWindow : public UIGameWindow {
 public:
  using UIGameWindow::Dispose;

  // The template at eWindow::path(eWindow::StallWindow).
  static void buildTemplate(engine::GameObject& root);

  struct Layout {
    engine::Text* title = nullptr;
    engine::Image* fishIcon = nullptr;
    engine::Text* fishPrice = nullptr;
    engine::Button* prevButton = nullptr;
    engine::Button* nextButton = nullptr;
    UIStallPanel* stallPanel = nullptr;
    UIDeliveryPanel* deliveryPanel = nullptr;
    UIStallWindowTab* tab = nullptr;
  };
  // Set by the template.
  void setStallLayout(const Layout& layout);

  // The window set-up, the tab listener, the tab bar on the stall's tab, both panels bound
  // to the create data's stall and delivery (a UIStallWindowCreateData), the page buttons and
  // fish, then Se_BtnStall.
  void initialize(Tamlib::UIWindowCreateData& createData) override;
  void refresh() override;
  void refreshPageButtons();
  void refreshFishInfo();
  void onNextPage();
  void onPrevPage();
  // Stall shows the stall's page, Delivery the delivery's; any other kind changes nothing.
  void onShowStallWindowTabContent(Tamlib::Events::BaseEventArgs* args);

  void onDestroy() override;

 protected:
  // With disposing: both panels and the tab listener, then the window base.
  void Dispose(bool disposing) override;

 private:
  void page(bool next);
  void stopListening();

  engine::Ref<engine::Text> m_textTitle;
  engine::Ref<engine::Image> m_imgFishIcon;
  engine::Ref<engine::Text> m_textFishPrice;
  engine::Ref<engine::Button> m_prevButton;
  engine::Ref<engine::Button> m_nextButton;
  engine::Ref<UIStallPanel> m_uiStallPanel;
  engine::Ref<UIDeliveryPanel> m_uiDeliveryPanel;
  engine::Ref<UIStallWindowTab> m_tab;
};
