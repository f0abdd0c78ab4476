#pragma once

#include "engine/objects/Ref.h"
#include "framework/core/events/BaseEventArgs.h"
#include "game/screens/manager/UIGameWindow.h"

class UIManagerCatalogTab;
class UIManagerLayoutGroup;

// Every manager of one kind, held or not, as Catalog cards (a tap opens the card's info
// window); a tab per kind chooses which, the fishing-spot tab first. It listens to
// ShowCatalogManagerGroup, which the tabs raise, until Dispose(true), which also disposes
// the list.
//
// Its template's tab buttons: "ManagerCatalogTabFishingSpot", "ManagerCatalogTabStall",
// "ManagerCatalogTabDelivery"; and "ManagerCatalogCloseButton".
class UIManagerCatalogWindow : public UIGameWindow {
 public:
  using UIGameWindow::Dispose;

  // The template at eWindow::path(eWindow::ManagerCatalogWindow).
  static void buildTemplate(engine::GameObject& root);
  // Set by the template.
  void setCatalogLayout(UIManagerLayoutGroup* layoutGroup, UIManagerCatalogTab* tab);

  // The window set-up, the listener, the tabs (the fishing-spot tab selected), tutorial
  // 3001, Se_BtnManager.
  void initialize(Tamlib::UIWindowCreateData& createData) override;
  void onShowCatalogManagerGroupEvent(Tamlib::Events::BaseEventArgs* args);
  void onDestroy() override;

 protected:
  void Dispose(bool disposing) override;

 private:
  void listen(bool add);

  engine::Ref<UIManagerLayoutGroup> m_layoutGroup;
  engine::Ref<UIManagerCatalogTab> m_tab;
  bool m_listening = false;
};
