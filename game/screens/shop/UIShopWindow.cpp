/*
 * Opens the shop by initializing its panels first and its tab bar last, then picks the page and
 * starts the tutorial. The template must have called setTab before, since the bar is told apart
 * from the other panels by that reference.
 */
#include "game/screens/shop/UIShopWindow.h"

#include "engine/audio/AudioMiddleware.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/player/TutorialDB.h"
#include "game/screens/manager/GameScreenServices.h"
#include "game/screens/shop/UIShopWindowCreateData.h"
#include "game/screens/widgets/UIShopTab.h"

void UIShopWindow::setTab(UIShopTab* tab) { m_tab = tab; }

UIShopTab* UIShopWindow::tab() const { return m_tab.get(); }

void UIShopWindow::initialize(Tamlib::UIWindowCreateData& createData) {
  UIGameWindow::initialize(createData);
  // Emptied first, so a repeated initialize does not list the panels twice.
  m_panels.clear();
  for (Tamlib::UIPanel* panel : gameObject()->getComponentsInChildren<Tamlib::UIPanel>(true)) {
    if (panel == m_tab.get()) continue;  // set up below, as the bar
    m_panels.emplace_back(panel);
  }
  for (const auto& panel : m_panels) {
    if (panel) panel->initialize();
  }

  UIShopTab* tabBar = m_tab.get();
  if (tabBar) {
    tabBar->initialize();
    const auto* shopData = dynamic_cast<const UIShopWindowCreateData*>(&createData);
    // Create data of another type, without a page to ask for, falls back to the ManagerBox page.
    eTab tab = shopData ? shopData->tab : eTab::ManagerBox;
    const TutorialDB* tutorials = DBHelper::get<TutorialDB>();
    if (!tutorials || !tutorials->contain(OpenFreeManagerBoxTutorial)) tab = eTab::ManagerBox;
    tabBar->setTab(tab);
  }
  // Comes after the tab is chosen, so the page with the free-box button is already showing when
  // the tutorial starts.
  GameScreenServices::startTutorial(OpenFreeManagerBoxTutorial);
  engine::AudioMiddleware::playSound(eSound::Se_BtnShop);
}
