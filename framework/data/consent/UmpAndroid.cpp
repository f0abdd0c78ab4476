/*
 * Runs the consent flow over the Java bridge and keeps its state in one process-wide object shared
 * by the main thread and the service's threads. Init makes the relay, fetches the consent
 * information and requests an update, whose listeners either answer the caller or go on to the
 * form. The form path loads a form, shows it while consent is required, and loads again after each
 * dismissal until the status has changed; the relay then receives the callback. Paths that cannot
 * go on answer with the current status, so a waiting caller is released.
 */
#include "framework/data/consent/UmpAndroid.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/base/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/AndroidBridge.h"
#include "engine/services/consent/ConsentInformation.h"
#include "engine/services/consent/UserMessagingPlatform.h"
#include "framework/data/consent/UmpAndroidConsentCallback.h"
#include "framework/data/consent/UmpListeners.h"

using engine::AndroidBridge;

// The mutex guards every field but the atomic flag. It is not recursive, so code holding it must
// not call read or GetConsentStatus. Answers given directly copy the callback out and run it after
// the lock is released, which lets a callback call back into this class.
struct UmpAndroid::State {
  std::mutex mutex;
  Ump::Callback m_initCallback;
  Ump::Callback m_showCallback;
  bool m_isShowUI = false;
  std::optional<AndroidBridge::JavaObject> m_currentActivity;
  std::optional<AndroidBridge::JavaClass> m_userMessagePlatform;
  std::shared_ptr<engine::ConsentInformation> m_consentInformation;
  // Cleared by the relay as it goes, under the lock, so a sender never reaches a relay
  // that is gone.
  UmpAndroidConsentCallback* m_threadSafeCallback = nullptr;
  // Atomic because the form's side writes it while RealTimeLimit reads it, through Ump, without
  // the mutex.
  std::atomic<bool> formOnScreen{false};

  // A copy of a member, taken under the lock.
  template <class T>
  T read(T State::*member) {
    std::lock_guard guard(mutex);
    return this->*member;
  }
};

UmpAndroid::State& UmpAndroid::state() {
  static State umpState;
  // A static initializer runs once, so the reset hook is registered on first use only, however
  // many threads or calls come through here.
  static const bool resetHooked = [] {
    engine::Runtime::addResetHook([] { UmpAndroid::reset(); });
    return true;
  }();
  (void)resetHooked;
  return umpState;
}

void UmpAndroid::Init(Ump::Callback callback, bool isShowUI, std::string testDeviceId) {
  State& s = state();
  engine::GameObject* object = engine::GameObject::create("callback_go");
  bool needsRelay = false;
  {
    std::lock_guard guard(s.mutex);
    needsRelay = s.m_threadSafeCallback == nullptr;
  }
  // One relay serves repeated Inits; a new one is added only after the old one has gone or a reset
  // has cleared the pointer.
  if (needsRelay) {
    UmpAndroidConsentCallback* relay = object->addComponent<UmpAndroidConsentCallback>();
    std::lock_guard guard(s.mutex);
    s.m_threadSafeCallback = relay;
  }
  InitInternal(std::move(callback), isShowUI, std::move(testDeviceId));
}

void UmpAndroid::InitInternal(Ump::Callback callback, bool isShowUI, std::string testDeviceId) {
  State& s = state();
  {
    std::lock_guard guard(s.mutex);
    // Copied, not moved: the local callback is still needed below when no consent information can
    // be had.
    s.m_initCallback = callback;
    s.m_isShowUI = isShowUI;
  }
  std::optional<AndroidBridge::JavaObject> activity;
  std::optional<AndroidBridge::JavaClass> platform;
  std::shared_ptr<engine::ConsentInformation> information;
  try {
    std::optional<AndroidBridge::JavaClass> player = AndroidBridge::findClass(AndroidBridge::playerClassName);
    if (player) activity = player->getStaticObject("currentActivity");
    platform = AndroidBridge::findClass(engine::UserMessagingPlatform::ClassName);
    // A missing class, a missing activity or an exception all leave information null, so the
    // single check below handles them alike.
    if (activity && platform) information = engine::UserMessagingPlatform::getConsentInformation(*activity);
  } catch (const std::exception& error) {
    engine::Log::error(std::string("Error calling getConsentInformation: ") + error.what());
  }
  if (!information) {
    engine::Log::warning("The consent service is not available; going on with the current consent status");
    // With no information stored by an earlier Init, this status is Unknown.
    if (callback) callback(GetConsentStatus());
    return;
  }
  {
    // Stored before the update is requested, since its listeners may answer on another thread and
    // read the activity and information from here.
    std::lock_guard guard(s.mutex);
    s.m_currentActivity = activity;
    s.m_userMessagePlatform = platform;
    s.m_consentInformation = information;
  }

  engine::ConsentRequestParameters parameters;
  if (!testDeviceId.empty()) {
    engine::ConsentDebugSettings debug;
    debug.debugGeography = engine::ConsentDebugSettings::DebugGeographyEea;
    debug.testDeviceHashedIds.push_back(std::move(testDeviceId));
    parameters.consentDebugSettings = std::move(debug);
  }
  information->requestConsentInfoUpdate(
      *activity, parameters, std::make_shared<UmpConsentInfoUpdateSuccessListener>(&OnConsentInfoUpdateSuccess),
      std::make_shared<UmpConsentInfoUpdateFailureListener>(&OnConsentInfoUpdateFail));
}

void UmpAndroid::OnConsentInfoUpdateSuccess() {
  State& s = state();
  Ump::Callback callback;
  bool showUI = false;
  {
    std::lock_guard guard(s.mutex);
    callback = s.m_initCallback;
    showUI = s.m_isShowUI;
  }
  // With the form wanted, Init's callback becomes the show callback and is answered where the form
  // path ends, not here.
  if (showUI) {
    ShowUIInternal(std::move(callback));
  } else if (callback) {
    callback(GetConsentStatus());
  }
}

void UmpAndroid::OnConsentInfoUpdateFail() {
  // A failed update still answers, and tries no form even when Init asked for one.
  Ump::Callback callback = state().read(&State::m_initCallback);
  if (callback) callback(GetConsentStatus());
}

void UmpAndroid::ShowUIInternal(Ump::Callback callback) {
  State& s = state();
  std::shared_ptr<engine::ConsentInformation> information;
  {
    std::lock_guard guard(s.mutex);
    // Replaces the callback of an earlier show; the form path reads it from here at its end, so it
    // must be stored before LoadForm.
    s.m_showCallback = std::move(callback);
    information = s.m_consentInformation;
  }
  if (information && information->isConsentFormAvailable()) {
    LoadForm();
  } else {
    answerShow();
  }
}

void UmpAndroid::LoadForm() {
  std::optional<AndroidBridge::JavaObject> activity = state().read(&State::m_currentActivity);
  if (!activity) {
    answerShow();
    return;
  }
  // The lambda holds its own copy of the activity, so a reset between posting and running does not
  // take it away.
  activity->runOnUiThread([activity = *activity] {
    try {
      engine::UserMessagingPlatform::loadConsentForm(
          activity, std::make_shared<UmpConsentFormLoadSuccessListener>(&OnConsentFormLoadSuccess),
          std::make_shared<UmpConsentFormLoadFailureListener>(&OnConsentFormLoadFailure));
    } catch (const std::exception& error) {
      engine::Log::error(std::string("Error calling loadConsentForm: ") + error.what());
      // No listener will run: the waiting caller gets the current status instead.
      answerShow();
    }
  });
}

// Can run several times for one show. For example, status Required (2) shows the form; the player
// consents, the dismissal loads again, and this second run finds Obtained (3) and hands that to
// the relay.
void UmpAndroid::OnConsentFormLoadSuccess(std::shared_ptr<engine::ConsentForm> form) {
  // A success without a form would leave the caller waiting: it gets the current status.
  if (!form) {
    answerShow();
    return;
  }
  State& s = state();
  // Read before the lock below is taken: GetConsentStatus locks the same mutex and would deadlock
  // under it.
  Ump::ConsentStatus status = GetConsentStatus();
  if (status == Ump::ConsentStatus::Required) {
    std::optional<AndroidBridge::JavaObject> activity = s.read(&State::m_currentActivity);
    if (!activity) {
      answerShow();
      return;
    }
    activity->runOnUiThread([activity = *activity, form] {
      try {
        // The dismissal's error is ignored: with or without one, the status after the reload
        // decides what follows.
        form->show(activity, std::make_shared<UmpConsentFormDimissedListener>(
                                 [](const std::optional<engine::FormError>&) { OnConsentFormDismissed(); }));
        // Set only after show has returned, so a show that throws does not leave RealTimeLimit's
        // count paused.
        state().formOnScreen.store(true);
      } catch (const std::exception& error) {
        engine::Log::error(std::string("Error calling show: ") + error.what());
        // No dismissal will follow: the waiting caller gets the current status instead.
        answerShow();
      }
    });
    return;
  }
  // Held under the lock: the relay cannot go away while it takes the hand-over.
  std::lock_guard guard(s.mutex);
  if (s.m_showCallback && s.m_threadSafeCallback) s.m_threadSafeCallback->Send(s.m_showCallback, status);
}

void UmpAndroid::OnConsentFormLoadFailure() { answerShow(); }

void UmpAndroid::OnConsentFormDismissed() {
  state().formOnScreen.store(false);
  // Loaded again: while the status is still Required the form comes back; otherwise the
  // load's success hands the status to the relay.
  LoadForm();
}

Ump::ConsentStatus UmpAndroid::GetConsentStatus() {
  std::shared_ptr<engine::ConsentInformation> information = state().read(&State::m_consentInformation);
  if (!information) return Ump::ConsentStatus::Unknown;
  // The cast relies on Ump::ConsentStatus keeping the service's numbering; renumbering the enum
  // would change the meaning of every answer.
  return static_cast<Ump::ConsentStatus>(information->getConsentStatus());
}

bool UmpAndroid::IsFormOnScreen() { return state().formOnScreen.load(); }

void UmpAndroid::answerShow() {
  Ump::Callback callback = state().read(&State::m_showCallback);
  if (callback) callback(GetConsentStatus());
}

void UmpAndroid::forgetRelay(UmpAndroidConsentCallback* relay) {
  State& s = state();
  std::lock_guard guard(s.mutex);
  // Compared first, so an old relay that goes late does not clear the pointer to its successor.
  if (s.m_threadSafeCallback == relay) s.m_threadSafeCallback = nullptr;
}

// Empties the fields but keeps the state object and its mutex, so a late listener still finds
// valid state: the callbacks are null, nothing is called, and the status reads Unknown until the
// next Init.
void UmpAndroid::reset() {
  State& s = state();
  std::lock_guard guard(s.mutex);
  s.m_initCallback = nullptr;
  s.m_showCallback = nullptr;
  s.m_isShowUI = false;
  s.m_currentActivity.reset();
  s.m_userMessagePlatform.reset();
  s.m_consentInformation.reset();
  s.m_threadSafeCallback = nullptr;
  s.formOnScreen.store(false);
}
