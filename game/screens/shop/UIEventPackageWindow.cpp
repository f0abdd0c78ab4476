/*
 * Gathers the package panels under the window and sets them up, and can hand over to the shop.
 */
#include "game/screens/shop/UIEventPackageWindow.h"

#include "engine/audio/AudioMiddleware.h"
#include "game/data/kinds/NameConstants.h"
#include "game/screens/manager/WindowHelper.h"
#include "game/screens/shop/UIEventPackagePanel.h"
#include "game/screens/shop/UIShopWindowCreateData.h"

void UIEventPackageWindow::initialize(Tamlib::UIWindowCreateData& createData) {
  UIGameWindow::initialize(createData);
  // Cleared first, so a repeated set-up does not list the panels twice.
  m_panels.clear();
  for (UIEventPackagePanel* panel : gameObject()->getComponentsInChildren<UIEventPackagePanel>(true)) {
    m_panels.emplace_back(panel);
  }
  for (const auto& panel : m_panels) {
    if (panel) panel->initialize();
  }
}

void UIEventPackageWindow::onOpenShopWindow() {
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
  // The callback captures nothing, so it does not depend on this window still existing.
  close([] {
    UIShopWindowCreateData shop;
    shop.tab = UIShopWindow::eTab::Package;
    WindowHelper::openShopWindow(shop);
  });
}
