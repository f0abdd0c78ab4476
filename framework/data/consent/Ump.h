#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/base/EnumNames.h"
#include "engine/runtime/Routine.h"

// The consent wrapper's entry. Before ads may be requested the game asks the device's
// user-consent service whether the player must give consent, and shows its form when so.
// UmpAndroid holds the state and makes the bridge calls; the service answers on its own
// threads (the activity's UI thread), and the form's final answer reaches the main thread
// through a one-shot relay (UmpAndroidConsentCallback).
class Ump {
 public:
  // The service's own status values.
  enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
  using Callback = std::function<void(ConsentStatus)>;

  // Logs the wrapper's version and asks the service for the consent information. The
  // callback receives the status once the update has answered (with the form's answer
  // first when isShowUI), on the thread where the answer arose. An empty testDeviceId
  // sends no debug settings; another marks that device as a test device inside the
  // European Economic Area.
  static void Init(Callback callback, bool isShowUI, std::string testDeviceId);
  // The consent information's current status; Unknown before Init.
  static ConsentStatus GetConsentStatus();
  // Shows the form when one is available; the callback receives the status the player's
  // answer leaves, on the main thread (through the relay). When there is no form, or it
  // cannot be loaded or shown, it receives the current status instead, at once and on the
  // thread where that turned out (the caller's or the service's).
  static void ShowUI(Callback callback);
  // Whether a consent form is on screen, waiting for the player.
  static bool IsFormOnScreen();

  // The start-up's consent step: Init without a form, then frame by frame until its
  // callback has run. A service that does not answer within `timeLimit` seconds of real
  // time (not counting time a form is on screen) is logged and the step ends as if it had
  // answered with the current status.
  static engine::Routine coInit(std::string testDeviceId, double timeLimit);
};

inline constexpr engine::EnumEntry<Ump::ConsentStatus> UmpConsentStatusNames[] = {
    {Ump::ConsentStatus::Unknown, "Unknown"},
    {Ump::ConsentStatus::NotRequired, "NotRequired"},
    {Ump::ConsentStatus::Required, "Required"},
    {Ump::ConsentStatus::Obtained, "Obtained"}};
constexpr std::span<const engine::EnumEntry<Ump::ConsentStatus>> enumEntries(Ump::ConsentStatus) {
  return UmpConsentStatusNames;
}
