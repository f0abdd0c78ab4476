/*
 * Checks on which thread the consent platform may be called and on which it answers. Work is sent
 * to the bridge's UI thread, waitForUiThread lets it finish, and only then does the test thread
 * read what the listeners recorded. ConsentService is the scripted side: it supplies the status
 * and the form, plays the player's answer and keeps a record of the calls.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>

#include "engine/runtime/Runtime.h"
#include "engine/services/AndroidBridge.h"
#include "engine/services/consent/ConsentForm.h"
#include "engine/services/consent/ConsentService.h"
#include "engine/services/consent/UserMessagingPlatform.h"

namespace {

using engine::AndroidBridge;
using engine::ConsentScript;
using engine::ConsentService;

// Looks the activity up again on each call. Both the class and its static field must be found, so
// the bridge has to be available.
AndroidBridge::JavaObject activity() {
  return *AndroidBridge::findClass(AndroidBridge::playerClassName)->getStaticObject("currentActivity");
}

// The callback writes on the UI thread while the test reads on its own, hence the atomics. The
// thread flag is stored before the count goes up, so a reader that sees the call also sees its
// thread.
struct UpdateListener final : engine::OnConsentInfoUpdateSuccessListener {
  std::atomic<bool> onUiThread{false};
  std::atomic<int> calls{0};
  void onConsentInfoUpdateSuccess() override {
    onUiThread = AndroidBridge::isUiThread();
    ++calls;
  }
};

// The form is a plain pointer written by the callback, so read it only after waitForUiThread. A
// dismissal counts only if it came without an error and on the UI thread, which lets one number
// check all of that.
struct FormListener final : engine::OnConsentFormLoadSuccessListener, engine::OnConsentFormDismissedListener {
  std::shared_ptr<engine::ConsentForm> form;
  std::atomic<int> dismissals{0};
  void onConsentFormLoadSuccess(std::shared_ptr<engine::ConsentForm> loaded) override { form = std::move(loaded); }
  void onConsentFormDismissed(const std::optional<engine::FormError>& error) override {
    if (!error && AndroidBridge::isUiThread()) ++dismissals;
  }
};

TEST(ConsentServiceTest, TheUpdateAnswersOnTheUiThreadAndKeepsWhatWasSent) {
  engine::RuntimeScope runtime;
  engine::ConsentRequestParameters parameters;
  parameters.consentDebugSettings = engine::ConsentDebugSettings{1, {"ABC"}};
  auto listener = std::make_shared<UpdateListener>();
  // The update may be requested from the test thread, unlike loading or showing a form.
  engine::UserMessagingPlatform::getConsentInformation(activity())
      ->requestConsentInfoUpdate(activity(), parameters, listener, nullptr);
  AndroidBridge::waitForUiThread();
  EXPECT_EQ(listener->calls, 1);
  EXPECT_TRUE(listener->onUiThread);
  EXPECT_EQ(ConsentService::lastParameters(), parameters);
  EXPECT_FALSE(AndroidBridge::isUiThread());
}

TEST(ConsentServiceTest, TheFormLoadsAndShowsOnTheUiThreadOnly) {
  engine::RuntimeScope runtime;
  ConsentScript script;
  script.status = ConsentScript::Required;
  script.formAvailable = true;
  // With no answer scripted, the form stays on screen until answerForm is called.
  script.playerAnswer = std::nullopt;
  ConsentService::setScript(script);
  auto listener = std::make_shared<FormListener>();
  // The refused call leaves no trace: the call record at the end holds a single loadConsentForm,
  // the one made on the UI thread.
  EXPECT_THROW(engine::UserMessagingPlatform::loadConsentForm(activity(), listener, nullptr), std::runtime_error);

  // The listener is captured by value, so the posted work shares ownership of it.
  activity().runOnUiThread(
      [listener] { engine::UserMessagingPlatform::loadConsentForm(activity(), listener, nullptr); });
  AndroidBridge::waitForUiThread();
  ASSERT_NE(listener->form, nullptr);
  EXPECT_THROW(listener->form->show(activity(), listener), std::runtime_error);
  activity().runOnUiThread([listener] { listener->form->show(activity(), listener); });
  AndroidBridge::waitForUiThread();
  EXPECT_TRUE(ConsentService::isFormOnScreen());

  ConsentService::answerForm(ConsentScript::Obtained);  // the player answers
  AndroidBridge::waitForUiThread();
  EXPECT_FALSE(ConsentService::isFormOnScreen());
  EXPECT_EQ(ConsentService::status(), ConsentScript::Obtained);
  EXPECT_EQ(listener->dismissals, 1);
  EXPECT_EQ(ConsentService::calls(), (std::vector<std::string>{"loadConsentForm", "show"}));
}

}  // namespace
