#pragma once

#include <string_view>

// What the harbour asks of the app's services: the tutorial, the local notifications and the
// loading screens. The app implements it and installs it at start-up; until then (and in a
// harbour started on its own) this base answers as a device without them: no tutorial runs,
// nothing is scheduled or cancelled, there is no loading screen to close.
class FieldServices {
 public:
  virtual ~FieldServices() = default;

  // The installed services, or this base's answers when none are installed.
  static FieldServices& current();
  // Installs the services (not owned; they outlive their use). Null goes back to the base.
  static void install(FieldServices* services);

  // Runs the tutorial row unless it is completed (forceRun runs it anyway); whether a
  // tutorial step runs now.
  virtual void runTutorial(int tutorialId, bool forceRun) { (void)tutorialId, (void)forceRun; }
  virtual bool isTutorialRunning() const { return false; }

  // The local notifications scheduled when the app goes to the background.
  virtual void sendDinnerNotify() {}
  virtual void sendHeartNotify() {}
  virtual void sendBuildCompleteNotify() {}
  virtual void sendOfflineRewardNotify() {}
  virtual void sendOfflineNotify() {}
  // Drops every scheduled notification, then every shown one.
  virtual void cancelAllScheduledNotifications() {}
  virtual void cancelAllNotifications() {}

  // Closes the loading screen of that name (at once with `immediate`); nothing when none of
  // that name is open.
  virtual void forceDoneLoading(std::string_view loadingName, bool immediate) { (void)loadingName, (void)immediate; }
};
