#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/consent/ConsentListeners.h"
#include "engine/services/consent/ConsentService.h"

namespace engine {

// The consent service's state, shared by its classes (not part of its interface).
struct ConsentService::State {
  std::mutex mutex;
  ConsentScript script;
  int status = ConsentScript{}.status;
  // The dismissal listener of the form on screen; null while none is.
  std::shared_ptr<OnConsentFormDismissedListener> onScreen;
  std::optional<ConsentRequestParameters> lastParameters;
  std::vector<std::string> calls;

  // The service answers on the activity's UI thread.
  static void postToUiThread(std::function<void()> action);
};

}  // namespace engine
