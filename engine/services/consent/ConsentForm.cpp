#include "engine/services/consent/ConsentForm.h"

#include <mutex>
#include <stdexcept>

#include "engine/services/consent/ConsentServiceState.h"

namespace engine {

void ConsentForm::show(const AndroidBridge::JavaObject& activity,
                       std::shared_ptr<OnConsentFormDismissedListener> onDismissed) {
  (void)activity;
  if (!AndroidBridge::isUiThread())
    throw std::runtime_error("java.lang.IllegalStateException: show must be called on the UI thread");
  ConsentService::State& s = ConsentService::state();
  std::optional<int> answer;
  {
    std::lock_guard guard(s.mutex);
    s.calls.emplace_back("show");
    if (s.script.showCallThrows) throw std::runtime_error("java.lang.IllegalStateException: the form cannot be shown");
    s.onScreen = std::move(onDismissed);
    answer = s.script.playerAnswer;
  }
  // The player answers after the form has come up: in a later turn of the UI thread.
  if (answer) activity.runOnUiThread([status = *answer] { ConsentService::answerForm(status); });
}

}  // namespace engine
