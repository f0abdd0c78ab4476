#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "framework/ui/UIPanel.h"
#include "game/screens/manager/UIGameWindow.h"

class UIShopTab;

// The shop: manager boxes, gems and hearts, and packages, one tab page each. Opening, it sets
// up every panel under it (those on hidden pages too), then the tab bar, and shows the page
// the create data asks for; until the player has opened the free manager box in the tutorial
// (tutorial 901 completed) it opens on the ManagerBox page whatever was asked. It then runs
// tutorial 901 and plays the shop sound.
//
// Buttons of its template: the tabs "ShopTabManagerBoxButton", "ShopTabGemButton",
// "ShopTabPackageButton", and "ShopCloseButton"; each panel's own buttons carry its shop id.
class UIShopWindow : public UIGameWindow {
 public:
  enum class eTab { ManagerBox = 0, Gem = 1, Package = 2 };

  static constexpr int OpenFreeManagerBoxTutorial = 901;

  // The template at eWindow::path(eWindow::ShopWindow).
  static void buildTemplate(engine::GameObject& root);

  // Set by the template.
  void setTab(UIShopTab* tab);
  UIShopTab* tab() const;

  void initialize(Tamlib::UIWindowCreateData& createData) override;

 private:
  engine::Ref<UIShopTab> m_tab;
  std::vector<engine::Ref<Tamlib::UIPanel>> m_panels;
};
