#pragma once

#include <memory>

#include "engine/services/AndroidBridge.h"
#include "engine/services/consent/ConsentListeners.h"
#include "engine/services/consent/ConsentTypes.h"

namespace engine {

// The app's consent information: its status and whether a form is available, brought up to
// date by requestConsentInfoUpdate. The listeners run on the activity's UI thread.
class ConsentInformation {
 public:
  void requestConsentInfoUpdate(const AndroidBridge::JavaObject& activity, const ConsentRequestParameters& parameters,
                                std::shared_ptr<OnConsentInfoUpdateSuccessListener> onSuccess,
                                std::shared_ptr<OnConsentInfoUpdateFailureListener> onFailure);
  // One of ConsentScript's status values.
  int getConsentStatus() const;
  bool isConsentFormAvailable() const;
};

}  // namespace engine
