/*
 * Shows a stall's stock over the stall and keeps it current. initialize places the overlay,
 * subscribes to the amount event and reads the stock once; later events read it again from the
 * stall record. Dispose and onDestroy both end the subscription.
 */
#include "game/field/overlays/UIFieldStall.h"

#include "engine/base/FailIf.h"
#include "engine/ui/Text.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/maths/BigIntHelper.h"
#include "game/data/events/EventKeys.h"
#include "game/data/ports/FieldNotifyMark.h"
#include "game/data/ports/FieldScreens.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/StallDB.h"

namespace {
using Listener = Tamlib::Events::EventManager::Listener;
}

void UIFieldStall::initialize(int stallId, int deliveryId, engine::Transform* target) {
  UIFieldObject::initialize(target, FieldScreens::current().rootCanvas());
  m_stallId = stallId;
  m_deliveryId = deliveryId;
  // Every initialize adds a listener, so a copy has to be disposed before it is initialised for
  // another stall.
  Tamlib::Events::EventManager::AddListener(eFieldUIEvent::StallAmount,
                                            Listener(this, &UIFieldStall::onRefreshAmountEvent));
  // The event reports later changes, so the first amount is read here.
  refreshAmount();
  if (m_notifyMark) {
    m_notifyMark->setId(stallId);
    m_notifyMark->apply();
  }
}

void UIFieldStall::refreshAmount() {
  const StallDB* stalls = DBHelper::get<StallDB>();
  const StallData* stall = stalls ? stalls->get(m_stallId) : nullptr;
  // A missing stall is reported and the label keeps its old text.
  HARBOUR_FAIL_IF(!stall, , "Record Stall has no stall {0}", m_stallId);
  if (engine::Text* text = m_textAmount.get()) text->setText(BigIntHelper::valueToUnit(stall->amount()));
}

void UIFieldStall::onRefreshAmountEvent(Tamlib::Events::BaseEventArgs* args) {
  (void)args;
  refreshAmount();
}

void UIFieldStall::onClick() { FieldScreens::current().openStallWindow(m_stallId, m_deliveryId); }

void UIFieldStall::stopListening() {
  Tamlib::Events::EventManager::RemoveListener(eFieldUIEvent::StallAmount,
                                               Listener(this, &UIFieldStall::onRefreshAmountEvent));
}

// Covers an overlay destroyed without being disposed first, whose listener would otherwise point
// at a dead object.
void UIFieldStall::onDestroy() { stopListening(); }

void UIFieldStall::Dispose(bool disposing) {
  if (disposing) stopListening();
  UIFieldObject::Dispose(disposing);
}
