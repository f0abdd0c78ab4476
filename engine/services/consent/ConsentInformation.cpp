/*
 * Answers questions about consent from the state shared with ConsentService, under its mutex. An
 * update request records itself and its parameters, copies the scripted outcome and posts the
 * matching listener to the activity's UI thread. It leaves the status as it is: that changes
 * through the script, the player's answer or a reset.
 */
#include "engine/services/consent/ConsentInformation.h"

#include <mutex>

#include "engine/services/consent/ConsentServiceState.h"

namespace engine {

void ConsentInformation::requestConsentInfoUpdate(const AndroidBridge::JavaObject& activity,
                                                  const ConsentRequestParameters& parameters,
                                                  std::shared_ptr<OnConsentInfoUpdateSuccessListener> onSuccess,
                                                  std::shared_ptr<OnConsentInfoUpdateFailureListener> onFailure) {
  ConsentService::State& s = ConsentService::state();
  ConsentScript::Update update;
  {
    std::lock_guard guard(s.mutex);
    s.calls.emplace_back("requestConsentInfoUpdate");
    s.lastParameters = parameters;
    update = s.script.update;
  }
  // Works on the copy with the mutex released, so a listener that asks for the status does not
  // meet a lock held here. A null listener is skipped.
  switch (update) {
    case ConsentScript::Update::Success:
      if (onSuccess) activity.runOnUiThread([onSuccess] { onSuccess->onConsentInfoUpdateSuccess(); });
      break;
    case ConsentScript::Update::Failure:
      if (onFailure) {
        activity.runOnUiThread([onFailure] { onFailure->onConsentInfoUpdateFailure({1, "Internal error."}); });
      }
      break;
    case ConsentScript::Update::Silent:
      break;
  }
}

int ConsentInformation::getConsentStatus() const {
  ConsentService::State& s = ConsentService::state();
  std::lock_guard guard(s.mutex);
  return s.status;
}

bool ConsentInformation::isConsentFormAvailable() const {
  ConsentService::State& s = ConsentService::state();
  std::lock_guard guard(s.mutex);
  return s.script.formAvailable;
}

}  // namespace engine
