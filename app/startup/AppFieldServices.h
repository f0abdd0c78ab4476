#pragma once

#include <string_view>

#include "app/platform/NotificationFieldServices.h"

// The app's side of what the harbour asks of its services: the tutorial, the local
// notifications (the platform's) and the loading screens.
class AppFieldServices final : public NotificationFieldServices {
 public:
  void runTutorial(int tutorialId, bool forceRun) override;
  bool isTutorialRunning() const override;
  void forceDoneLoading(std::string_view loadingName, bool immediate) override;
};
