/*
 * Shows one fish of one dock from the two ids alone. Initialize stores the ids, subscribes to the
 * storage event and draws; a later event runs the same refresh, which looks up the fish row and
 * the dock record afresh. No amount is cached, so the event's arguments can be ignored. The
 * subscription ends in stopListening, reached from onDestroy or from a disposing Dispose.
 */
#include "game/screens/content/UIFishStorageLayoutGroupItem.h"

#include "framework/core/events/EventManager.h"
#include "framework/core/maths/BigIntHelper.h"
#include "game/data/events/EventKeys.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/DockDB.h"
#include "game/data/services/GameResourceManager.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/text/StringHelper.h"
#include "game/screens/content/UIFishStorageLayoutGroupItemCreateData.h"

namespace {
using Listener = Tamlib::Events::EventManager::Listener;
}

void UIFishStorageLayoutGroupItem::setItemLayout(engine::Image* icon, engine::Text* name, engine::Text* amount) {
  m_imgIcon = icon;
  m_textName = name;
  m_textAmount = amount;
}

void UIFishStorageLayoutGroupItem::initialize(Tamlib::UILayoutGroupItemCreateData* data) {
  UIGameLayoutGroupItem::initialize(data);
  const auto* fishData = dynamic_cast<const UIFishStorageLayoutGroupItemCreateData*>(data);
  m_dockId = fishData ? fishData->dockId : 0;
  m_fishId = fishData ? fishData->fishId : 0;
  // A pooled item comes back through here: it listens once however often it is reused.
  stopListening();
  Tamlib::Events::EventManager::AddListener(eUIEvent::RefreshFishStorage,
                                            Listener(this, &UIFishStorageLayoutGroupItem::onRefreshFishStorageEvent));
  refresh();
}

void UIFishStorageLayoutGroupItem::refresh() {
  const FishRow* fish = GameTableManager::instance()->getRow<FishRow>(eTable::Fish, m_fishId);
  // Without a fish row the name and icon are left untouched, while the amount below is still
  // written.
  if (fish) {
    if (engine::Text* name = m_textName.get()) name->setText(StringHelper::get(fish->nameId()));
    if (engine::Image* icon = m_imgIcon.get()) icon->setSprite(GameResourceManager::instance()->getSprite(fish->iconName()));
  }
  const DockDB* docks = DBHelper::get<DockDB>();
  const DockData* dock = docks ? docks->get(m_dockId) : nullptr;
  if (engine::Text* amount = m_textAmount.get()) {
    // A missing dock record is written as zero, so a reused item does not keep the amount of its
    // earlier binding.
    amount->setText(BigIntHelper::valueToUnit(dock ? dock->getAmount(m_fishId) : BigInteger(0)));
  }
}

void UIFishStorageLayoutGroupItem::onRefreshFishStorageEvent(Tamlib::Events::BaseEventArgs* args) {
  (void)args;
  refresh();
}

void UIFishStorageLayoutGroupItem::stopListening() {
  // No handle is kept from AddListener: the listener is rebuilt from the same object and method,
  // so both calls must name the same pair.
  Tamlib::Events::EventManager::RemoveListener(eUIEvent::RefreshFishStorage,
                                               Listener(this, &UIFishStorageLayoutGroupItem::onRefreshFishStorageEvent));
}

void UIFishStorageLayoutGroupItem::onDestroy() { stopListening(); }

void UIFishStorageLayoutGroupItem::Dispose(bool disposing) {
  // Comes before the base call, which may return the item to its pool, where it should no longer
  // answer the event.
  if (disposing) stopListening();
  UIGameLayoutGroupItem::Dispose(disposing);
}
