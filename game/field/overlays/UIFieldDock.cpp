/*
 * Shows a dock's total amount and keeps it current by listening for the DockAmount event.
 * Initialize stores the dock id, starts listening and writes the first amount; after that each
 * event reads the record again. Listening ends when the overlay is disposed or destroyed.
 */
#include "game/field/overlays/UIFieldDock.h"

#include "engine/audio/AudioMiddleware.h"
#include "engine/base/FailIf.h"
#include "engine/ui/Text.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/maths/BigIntHelper.h"
#include "game/data/events/EventKeys.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/ports/FieldNotifyMark.h"
#include "game/data/ports/FieldScreens.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/DockDB.h"
#include "game/data/tutorial/eTutorialTag.h"

namespace {
using Listener = Tamlib::Events::EventManager::Listener;
}

void UIFieldDock::initialize(int dockId, engine::Transform* target) {
  UIFieldObject::initialize(target, FieldScreens::current().rootCanvas());
  // The id must be set before refreshAmount, which looks up the dock record by it.
  m_dockId = dockId;
  setTutorialTag(eTutorialTag::DockButton);
  // The listener is this object paired with the handler. stopListening builds the same pair to
  // remove it, so the two places must change together.
  Tamlib::Events::EventManager::AddListener(eFieldUIEvent::DockAmount, Listener(this, &UIFieldDock::onRefreshAmountEvent));
  refreshAmount();
  if (m_notifyMark) {
    m_notifyMark->setId(dockId);
    m_notifyMark->apply();
  }
}

void UIFieldDock::refreshAmount() {
  const DockDB* docks = DBHelper::get<DockDB>();
  const DockData* dock = docks ? docks->get(m_dockId) : nullptr;
  // Covers both missing dock records and an unknown id, and guards the read of the total below;
  // the label then keeps its old text.
  HARBOUR_FAIL_IF(!dock, , "Record Dock has no dock {0}", m_dockId);
  if (engine::Text* text = m_textAmount.get()) text->setText(BigIntHelper::valueToUnit(dock->getTotalAmount()));
}

void UIFieldDock::onRefreshAmountEvent(Tamlib::Events::BaseEventArgs* args) {
  (void)args;
  // The event's arguments are not read: the counter reads its own dock's record again, whichever
  // dock the event was raised for.
  refreshAmount();
}

void UIFieldDock::onClick() {
  FieldScreens::current().openDockWindow(m_dockId);
  engine::AudioMiddleware::playSound(eSound::Se_BtnPier, 1.0f);
}

// Called from both Dispose and onDestroy, so it can run more than once for one overlay.
void UIFieldDock::stopListening() {
  Tamlib::Events::EventManager::RemoveListener(eFieldUIEvent::DockAmount,
                                               Listener(this, &UIFieldDock::onRefreshAmountEvent));
}

void UIFieldDock::onDestroy() { stopListening(); }

void UIFieldDock::Dispose(bool disposing) {
  // The listener is removed before the base class disposes the overlay, so that it does not go on
  // receiving amounts after its release.
  if (disposing) stopListening();
  UIFieldObject::Dispose(disposing);
}
