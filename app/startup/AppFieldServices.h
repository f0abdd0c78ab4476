#pragma once

#include <string_view>

#include "app/platform/NotificationFieldServices.h"

// The app's side of what the harbour asks of its services: the local notifications (the
// platform's) and the loading screens. The tutorial keeps the port's answers of a device
// without it until the tutorial is built.
class AppFieldServices final : public NotificationFieldServices {
 public:
  void forceDoneLoading(std::string_view loadingName, bool immediate) override;
};
