/*
 * Keeps a stall page and a delivery page in step and draws the title, fish and page buttons around
 * them. The window stores no ids of its own: refreshing and paging ask the panels for theirs and
 * look up the table rows from those. The panels must therefore be rebound before the buttons and
 * fish are redrawn. Which page is visible is decided separately, by a tab event the window listens
 * to from initialize until it is disposed or destroyed.
 */
#include "game/screens/content/UIStallWindow.h"

#include "engine/audio/AudioMiddleware.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/maths/BigIntHelper.h"
#include "game/data/events/EventKeys.h"
#include "game/data/events/UIEventArgs.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/DeliveryDB.h"
#include "game/data/records/field/StallDB.h"
#include "game/data/services/GameResourceManager.h"
#include "game/data/tables/DeliveryTable.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/StallTable.h"
#include "game/data/text/StringHelper.h"
#include "game/screens/content/UIDeliveryPanel.h"
#include "game/screens/content/UIStallPanel.h"
#include "game/screens/content/UIStallWindowCreateData.h"
#include "game/screens/widgets/UIStallWindowTab.h"

namespace {

using Listener = Tamlib::Events::EventManager::Listener;

// An id of 0 or less gives null without a table lookup, so callers can pass on the 0 that
// stallIdOf and deliveryIdOf return for a missing panel.
template <class Row>
const Row* rowOf(eTable table, int id) {
  return id > 0 ? GameTableManager::instance()->getRow<Row>(table, id) : nullptr;
}

// Ownership means that the record store has an entry for the id; a missing store or an id of 0 or
// less counts as not owned.
template <class DB>
bool owned(int id) {
  const DB* db = DBHelper::get<DB>();
  return id > 0 && db && db->get(id);
}

int stallIdOf(const engine::Ref<UIStallPanel>& panel) { return panel ? panel->stallId() : 0; }
int deliveryIdOf(const engine::Ref<UIDeliveryPanel>& panel) { return panel ? panel->deliveryId() : 0; }

void showButton(const engine::Ref<engine::Button>& button, bool shown) {
  if (engine::Button* target = button.get()) target->gameObject()->setActive(shown);
}

}  // namespace

void UIStallWindow::setStallLayout(const Layout& layout) {
  m_textTitle = layout.title;
  m_imgFishIcon = layout.fishIcon;
  m_textFishPrice = layout.fishPrice;
  m_prevButton = layout.prevButton;
  m_nextButton = layout.nextButton;
  m_uiStallPanel = layout.stallPanel;
  m_uiDeliveryPanel = layout.deliveryPanel;
  m_tab = layout.tab;
}

void UIStallWindow::initialize(Tamlib::UIWindowCreateData& createData) {
  UIGameWindow::initialize(createData);
  // Removing first keeps a second initialize from registering the handler twice.
  stopListening();
  Tamlib::Events::EventManager::AddListener(eUIEvent::ShowStallWindowTabContent,
                                            Listener(this, &UIStallWindow::onShowStallWindowTabContent));
  if (UIStallWindowTab* tab = m_tab.get()) {
    tab->initialize();
    tab->setTab(eFieldContent::Stall);
  }
  // Create data of another type makes the cast null, and both panels are then bound to id 0.
  const auto* stallData = dynamic_cast<const UIStallWindowCreateData*>(&createData);
  if (UIStallPanel* panel = m_uiStallPanel.get()) panel->changeData(stallData ? stallData->stallId : 0);
  if (UIDeliveryPanel* panel = m_uiDeliveryPanel.get()) panel->changeData(stallData ? stallData->deliveryId : 0);
  // Comes after both changeData calls, since the buttons, title and fish are all derived from the
  // id the stall panel now holds.
  refreshPageButtons();
  refreshFishInfo();
  engine::AudioMiddleware::playSound(eSound::Se_BtnStall);
}

void UIStallWindow::refresh() {
  if (UIStallPanel* panel = m_uiStallPanel.get()) panel->refresh();
  if (UIDeliveryPanel* panel = m_uiDeliveryPanel.get()) panel->refresh();
  refreshPageButtons();
  refreshFishInfo();
}

void UIStallWindow::refreshPageButtons() {
  // Without a stall row both buttons are hidden and the title keeps its text. For a stall whose
  // prevId is 2 and nextId is 4, with only 2 owned, the previous button shows and the next one is
  // hidden.
  const StallRow* stall = rowOf<StallRow>(eTable::Stall, stallIdOf(m_uiStallPanel));
  showButton(m_prevButton, stall && owned<StallDB>(stall->prevId()));
  showButton(m_nextButton, stall && owned<StallDB>(stall->nextId()));
  if (engine::Text* title = m_textTitle.get(); title && stall) title->setText(StringHelper::get(stall->nameId()));
}

void UIStallWindow::refreshFishInfo() {
  const StallRow* stall = rowOf<StallRow>(eTable::Stall, stallIdOf(m_uiStallPanel));
  const FishRow* fish = stall ? rowOf<FishRow>(eTable::Fish, stall->fishId()) : nullptr;
  // With no stall or fish row, the price and icon stay as they were.
  if (!fish) return;
  if (engine::Text* price = m_textFishPrice.get()) price->setText(BigIntHelper::valueToUnit(fish->price()));
  if (engine::Image* icon = m_imgFishIcon.get()) icon->setSprite(GameResourceManager::instance()->getSprite(fish->iconName()));
}

void UIStallWindow::onNextPage() { page(true); }

void UIStallWindow::onPrevPage() { page(false); }

void UIStallWindow::page(bool next) {
  const StallRow* stall = rowOf<StallRow>(eTable::Stall, stallIdOf(m_uiStallPanel));
  const DeliveryRow* delivery = rowOf<DeliveryRow>(eTable::Delivery, deliveryIdOf(m_uiDeliveryPanel));
  // Both target ids are worked out and checked before either panel changes, so a failed check
  // leaves the whole window on its current pair.
  if (stall && delivery) {
    const int stallId = next ? stall->nextId() : stall->prevId();
    const int deliveryId = next ? delivery->nextId() : delivery->prevId();
    // A stall and its delivery are bought together, so the pages move in step or not at all.
    if (owned<StallDB>(stallId) && owned<DeliveryDB>(deliveryId)) {
      if (UIStallPanel* panel = m_uiStallPanel.get()) panel->changeData(stallId);
      if (UIDeliveryPanel* panel = m_uiDeliveryPanel.get()) panel->changeData(deliveryId);
      refreshPageButtons();
      refreshFishInfo();
    }
  }
  // Outside the checks, so a press that moves nothing still sounds.
  engine::AudioMiddleware::playSound(eSound::Se_BtnSub);
}

void UIStallWindow::onShowStallWindowTabContent(Tamlib::Events::BaseEventArgs* args) {
  const auto* tab = dynamic_cast<const ShowStallWindowTabContentArgs*>(args);
  if (!tab) return;
  const eFieldContent type = tab->contentType();
  // Without this filter another content kind would fail both comparisons below and hide both
  // pages.
  if (type != eFieldContent::Stall && type != eFieldContent::Delivery) return;
  if (UIStallPanel* panel = m_uiStallPanel.get()) panel->gameObject()->setActive(type == eFieldContent::Stall);
  if (UIDeliveryPanel* panel = m_uiDeliveryPanel.get()) panel->gameObject()->setActive(type == eFieldContent::Delivery);
}

void UIStallWindow::stopListening() {
  // Names the same object and method as the AddListener call in initialize, because a new Listener
  // is built for each call. It also runs before anything was added, at the start of the first
  // initialize.
  Tamlib::Events::EventManager::RemoveListener(eUIEvent::ShowStallWindowTabContent,
                                               Listener(this, &UIStallWindow::onShowStallWindowTabContent));
}

void UIStallWindow::onDestroy() { stopListening(); }

void UIStallWindow::Dispose(bool disposing) {
  if (disposing) {
    if (UIStallPanel* panel = m_uiStallPanel.get()) panel->Dispose();
    if (UIDeliveryPanel* panel = m_uiDeliveryPanel.get()) panel->Dispose();
    stopListening();
  }
  UIGameWindow::Dispose(disposing);
}
