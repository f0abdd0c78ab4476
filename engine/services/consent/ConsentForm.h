#pragma once

#include <memory>

#include "engine/services/AndroidBridge.h"
#include "engine/services/consent/ConsentListeners.h"

namespace engine {

// A loaded consent form. `show` must be called on the activity's UI thread (elsewhere it
// throws std::runtime_error); the form stays on screen until the player answers, then the
// dismissal listener runs on the UI thread.
class ConsentForm {
 public:
  void show(const AndroidBridge::JavaObject& activity, std::shared_ptr<OnConsentFormDismissedListener> onDismissed);
};

}  // namespace engine
