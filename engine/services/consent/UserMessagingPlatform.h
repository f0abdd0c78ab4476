#pragma once

#include <memory>
#include <string_view>

#include "engine/services/AndroidBridge.h"
#include "engine/services/consent/ConsentInformation.h"
#include "engine/services/consent/ConsentListeners.h"

namespace engine {

// The consent service's entry class (AndroidBridge::consentClassName).
class UserMessagingPlatform {
 public:
  static constexpr std::string_view ClassName = AndroidBridge::consentClassName;

  // The app's one consent-information object.
  static std::shared_ptr<ConsentInformation> getConsentInformation(const AndroidBridge::JavaObject& activity);
  // Must be called on the activity's UI thread (elsewhere it throws std::runtime_error);
  // one of the listeners runs later on that thread, unless the service stays silent.
  static void loadConsentForm(const AndroidBridge::JavaObject& activity,
                              std::shared_ptr<OnConsentFormLoadSuccessListener> onSuccess,
                              std::shared_ptr<OnConsentFormLoadFailureListener> onFailure);
};

}  // namespace engine
