/*
 * Restarts a shake animation when no booster is running, and opens the boost window on a click.
 * start registers for the refresh event and then refreshes once itself, so the button does not
 * depend on an event for its first state. Both teardown paths, onDestroy and Dispose, go through
 * stopListening.
 */
#include "game/screens/widgets/UIBoosterButton.h"

#include "engine/audio/AudioMiddleware.h"
#include "framework/core/events/EventManager.h"
#include "game/data/events/EventKeys.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/BoosterDB.h"
#include "game/screens/manager/UIGameWindowCreateData.h"
#include "game/screens/manager/WindowHelper.h"

namespace {
using Listener = Tamlib::Events::EventManager::Listener;
}

void UIBoosterButton::start() {
  Tamlib::Events::EventManager::AddListener(eUIEvent::RefreshBoosterAnimation,
                                            Listener(this, &UIBoosterButton::onRefreshBoosterAnimationEvent));
  refresh();
}

void UIBoosterButton::onClick() {
  UIGameWindowCreateData data;
  WindowHelper::opneProfitBoostWindow(data);
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
}

// One unfinished booster is enough to return early. With no record, or an empty one, the code
// falls through and plays.
void UIBoosterButton::refresh() {
  if (const BoosterDB* boosters = DBHelper::get<BoosterDB>()) {
    for (const auto& [id, booster] : boosters->datas()) {
      if (booster && !booster->isScheduleDone()) return;
    }
  }
  // The time of 0 restarts the state from its beginning even if it is already playing.
  if (engine::Animator* animator = m_animator.get()) animator->play(ShakeState, 0, 0.0f);
}

void UIBoosterButton::onRefreshBoosterAnimationEvent(Tamlib::Events::BaseEventArgs* args) {
  (void)args;
  refresh();
}

// The listener is built anew here, so it must name the same object and method as the one added in
// start.
void UIBoosterButton::stopListening() {
  Tamlib::Events::EventManager::RemoveListener(eUIEvent::RefreshBoosterAnimation,
                                               Listener(this, &UIBoosterButton::onRefreshBoosterAnimationEvent));
}

void UIBoosterButton::onDestroy() { stopListening(); }

void UIBoosterButton::Dispose(bool disposing) {
  if (disposing) stopListening();
  DisposableBehaviour::Dispose(disposing);
}
