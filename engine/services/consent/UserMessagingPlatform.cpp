/*
 * Entry point of the consent service: hands out the shared information object and plays the
 * scripted form load. A load is checked for its thread, recorded, and then answered by at most one
 * listener, posted to the UI thread. Exceptions go straight to the caller and no listener hears of
 * them.
 */
#include "engine/services/consent/UserMessagingPlatform.h"

#include <mutex>
#include <stdexcept>

#include "engine/services/consent/ConsentForm.h"
#include "engine/services/consent/ConsentServiceState.h"

namespace engine {

std::shared_ptr<ConsentInformation> UserMessagingPlatform::getConsentInformation(
    const AndroidBridge::JavaObject& activity) {
  (void)activity;
  // One object serves every activity; it has no fields, as the data lives in ConsentService's
  // state.
  static const std::shared_ptr<ConsentInformation> information = std::make_shared<ConsentInformation>();
  return information;
}

void UserMessagingPlatform::loadConsentForm(const AndroidBridge::JavaObject& activity,
                                            std::shared_ptr<OnConsentFormLoadSuccessListener> onSuccess,
                                            std::shared_ptr<OnConsentFormLoadFailureListener> onFailure) {
  // Tested before anything is recorded, so a call from another thread does not appear in calls().
  if (!AndroidBridge::isUiThread()) {
    throw std::runtime_error("java.lang.IllegalStateException: loadConsentForm must be called on the UI thread");
  }
  ConsentService::State& s = ConsentService::state();
  ConsentScript::FormLoad load;
  {
    std::lock_guard guard(s.mutex);
    // Recorded ahead of the scripted exception, so a load that throws still counts as a call.
    s.calls.emplace_back("loadConsentForm");
    if (s.script.loadCallThrows) throw std::runtime_error("java.lang.IllegalStateException: no consent form to load");
    load = s.script.formLoad;
  }
  switch (load) {
    case ConsentScript::FormLoad::Form:
      if (onSuccess)
        activity.runOnUiThread([onSuccess] { onSuccess->onConsentFormLoadSuccess(std::make_shared<ConsentForm>()); });
      break;
    case ConsentScript::FormLoad::NoForm:
      if (onSuccess) activity.runOnUiThread([onSuccess] { onSuccess->onConsentFormLoadSuccess(nullptr); });
      break;
    case ConsentScript::FormLoad::Failure:
      if (onFailure) {
        activity.runOnUiThread([onFailure] {
          onFailure->onConsentFormLoadFailure({2, "The form could not be loaded."});
        });
      }
      break;
    case ConsentScript::FormLoad::Silent:
      break;
  }
}

}  // namespace engine
