/*
 * Shows the managers of one kind and swaps them when a tab asks for another. initialize subscribes
 * to the tab event, prepares the list and the tabs, then selects the first tab; from there on the
 * event handler refills the list with the kind named in the event. Destruction and disposal both
 * end the subscription.
 */
#include "game/screens/managers/UIManagerCatalogWindow.h"

#include "engine/audio/AudioMiddleware.h"
#include "framework/core/events/EventManager.h"
#include "game/data/events/UIEventArgs.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/kinds/eTutorial.h"
#include "game/screens/manager/GameScreenServices.h"
#include "game/screens/managers/UIManagerLayoutGroup.h"
#include "game/screens/widgets/UIManagerCatalogTab.h"

namespace {
using Listener = Tamlib::Events::EventManager::Listener;
}

void UIManagerCatalogWindow::setCatalogLayout(UIManagerLayoutGroup* layoutGroup, UIManagerCatalogTab* tab) {
  m_layoutGroup = layoutGroup;
  m_tab = tab;
}

void UIManagerCatalogWindow::listen(bool add) {
  // The flag makes repeated calls harmless: a second initialize adds no second listener, and
  // onDestroy after Dispose removes nothing.
  if (add == m_listening) return;
  m_listening = add;
  const Listener listener(this, &UIManagerCatalogWindow::onShowCatalogManagerGroupEvent);
  if (add) {
    Tamlib::Events::EventManager::AddListener(eUIEvent::ShowCatalogManagerGroup, listener);
  } else {
    Tamlib::Events::EventManager::RemoveListener(eUIEvent::ShowCatalogManagerGroup, listener);
  }
}

void UIManagerCatalogWindow::initialize(Tamlib::UIWindowCreateData& createData) {
  UIGameWindow::initialize(createData);
  // Subscribing comes before setTab below, so that an event raised by the first selection already
  // finds its handler; otherwise the list could open empty.
  listen(true);
  if (UIManagerLayoutGroup* list = m_layoutGroup.get()) list->initialize(nullptr);
  if (UIManagerCatalogTab* tab = m_tab.get()) {
    tab->initialize();
    tab->setTab(eManager::FishingSpot);
  }
  GameScreenServices::startTutorial(static_cast<int>(eTutorial::OpenManagerWindow));
  engine::AudioMiddleware::playSound(eSound::Se_BtnManager);
}

void UIManagerCatalogWindow::onShowCatalogManagerGroupEvent(Tamlib::Events::BaseEventArgs* args) {
  const auto* group = dynamic_cast<const ShowCatalogManagerGroupEventArgs*>(args);
  UIManagerLayoutGroup* list = m_layoutGroup.get();
  // Arguments of another type, or a list that is gone, leave the cards as they are.
  if (group && list) list->setItems(group->managerType(), UIManagerLayoutGroupItem::eItemType::Catalog);
}

void UIManagerCatalogWindow::onDestroy() { listen(false); }

void UIManagerCatalogWindow::Dispose(bool disposing) {
  // Only an explicit disposal touches the subscription and the list; with false just the base part
  // runs.
  if (disposing) {
    listen(false);
    if (UIManagerLayoutGroup* list = m_layoutGroup.get()) list->Dispose();
  }
  UIGameWindow::Dispose(disposing);
}
