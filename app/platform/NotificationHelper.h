#pragma once

// What the game schedules while the player is away, each as a notification with the title
// String 30010, on the tamper-resistant clock. The harbour's pause handling calls the five in
// the order dinner, hearts, building, offline reward, come back.
class NotificationHelper {
 public:
  // At today's 19:00, daily (String 30002), unless 19:00 has passed today; at 19:00:00
  // itself it is scheduled with no wait.
  static void sendDinnerNotify();
  // In 2 hours (30003), once however many decorations are built; none while none is.
  static void sendHeartNotify();
  // When the soonest running build ends: fishing spots, then stalls, then decorations, each
  // in record order, a later one winning only when strictly sooner, so a tie keeps the
  // earlier kind (fishing spot 30006, stall 30005, decoration 30004). None while nothing is
  // being built.
  static void sendBuildCompleteNotify();
  // In 6, 24 and 72 hours (30007), whether or not a reward will be due.
  static void sendOfflineRewardNotify();
  // In 7 days, then every 7 days (30008).
  static void sendOfflineNotify();
};
