#pragma once

#include <memory>
#include <string>

#include "framework/data/consent/Ump.h"

namespace engine {
class ConsentForm;
}
class UmpAndroidConsentCallback;

// The consent wrapper's state and its calls through the Android bridge to the consent
// service. Static: one per app run; the engine's reset forgets it.
//
// Threads: Init, ShowUIInternal and GetConsentStatus are called on the main thread (the
// service may call ShowUIInternal on its UI thread too); the On... handlers run on the
// service's UI thread. The state is kept under one lock, and callbacks run outside it.
class UmpAndroid {
 public:
  // Makes the object "callback_go" and, when no relay exists yet, the relay on it; then
  // InitInternal.
  static void Init(Ump::Callback callback, bool isShowUI, std::string testDeviceId);
  // Asks the service for the consent-information update. A device without the service (no
  // bridge, no activity, no consent class) answers the callback with the current status at
  // once, logged.
  static void InitInternal(Ump::Callback callback, bool isShowUI, std::string testDeviceId);
  // Loads and shows the form when one is available; otherwise answers the callback with the
  // current status at once. A form that cannot be loaded or shown, and a load that brings no
  // form, answer the current status too. The form's final answer goes through the relay.
  static void ShowUIInternal(Ump::Callback callback);
  static Ump::ConsentStatus GetConsentStatus();
  static bool IsFormOnScreen();

 private:
  friend class UmpAndroidConsentCallback;
  struct State;
  static State& state();

  static void LoadForm();
  static void OnConsentInfoUpdateSuccess();
  static void OnConsentInfoUpdateFail();
  static void OnConsentFormLoadSuccess(std::shared_ptr<engine::ConsentForm> form);
  static void OnConsentFormLoadFailure();
  static void OnConsentFormDismissed();
  // Answers the show callback, if any, with the current status.
  static void answerShow();
  static void forgetRelay(UmpAndroidConsentCallback* relay);
  static void reset();
};
