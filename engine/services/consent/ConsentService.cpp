/*
 * Holds the one state that the consent classes share and lets a script decide how they answer.
 * Showing a form stores its dismissal listener there; answerForm takes it out, sets the new status
 * and posts the listener to the UI thread. Access to the state goes through its mutex, which is
 * released before anything is posted.
 */
#include "engine/services/consent/ConsentService.h"

#include <mutex>

#include "engine/runtime/Runtime.h"
#include "engine/services/AndroidBridge.h"
#include "engine/services/consent/ConsentServiceState.h"

namespace engine {

ConsentService::State& ConsentService::state() {
  static State service;
  // Static, so the hook is added once, on the first use of the state.
  static const bool resetHooked = [] {
    Runtime::addResetHook([] { ConsentService::reset(); });
    return true;
  }();
  (void)resetHooked;
  return service;
}

void ConsentService::setScript(ConsentScript script) {
  State& s = state();
  std::lock_guard guard(s.mutex);
  s.script = script;
  // Only the starting value: a later answer changes the status and leaves the script as it was
  // set.
  s.status = script.status;
}

ConsentScript ConsentService::script() {
  State& s = state();
  std::lock_guard guard(s.mutex);
  return s.script;
}

int ConsentService::status() {
  State& s = state();
  std::lock_guard guard(s.mutex);
  return s.status;
}

bool ConsentService::isFormOnScreen() {
  State& s = state();
  std::lock_guard guard(s.mutex);
  return s.onScreen != nullptr;
}

void ConsentService::answerForm(int status) {
  State& s = state();
  std::shared_ptr<OnConsentFormDismissedListener> listener;
  {
    std::lock_guard guard(s.mutex);
    if (!s.onScreen) return;
    // The move leaves onScreen null, so a second answer returns above and the listener is posted
    // only once.
    listener = std::move(s.onScreen);
    s.status = status;
  }
  s.postToUiThread([listener] { listener->onConsentFormDismissed(std::nullopt); });
}

std::optional<ConsentRequestParameters> ConsentService::lastParameters() {
  State& s = state();
  std::lock_guard guard(s.mutex);
  return s.lastParameters;
}

std::vector<std::string> ConsentService::calls() {
  State& s = state();
  std::lock_guard guard(s.mutex);
  return s.calls;
}

void ConsentService::reset() {
  State& s = state();
  std::lock_guard guard(s.mutex);
  s.script = ConsentScript{};
  s.status = s.script.status;
  s.onScreen = nullptr;
  s.lastParameters.reset();
  s.calls.clear();
}

void ConsentService::State::postToUiThread(std::function<void()> action) {
  std::optional<AndroidBridge::JavaClass> player = AndroidBridge::findClass(AndroidBridge::playerClassName);
  std::optional<AndroidBridge::JavaObject> activity =
      player ? player->getStaticObject("currentActivity") : std::nullopt;
  // Without a player class or a current activity the action is dropped.
  if (activity) activity->runOnUiThread(std::move(action));
}

}  // namespace engine
