/*
 * Checks the consent flow against a scripted consent service: Init asks for the consent state,
 * ShowUI loads and shows the form, and the form's final answer passes through a relay object to
 * the main thread. The service works on the Android UI thread, so tests wait for that thread
 * before looking at results, and step a frame as well when the answer goes through the relay. The
 * script has to be set before Init. The start-up coroutine with its time limit and the context
 * that queues other threads' actions are checked on their own.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/AndroidBridge.h"
#include "engine/services/Thread.h"
#include "engine/services/consent/ConsentService.h"
#include "framework/data/consent/Ump.h"
#include "framework/data/consent/UmpAndroidConsentCallback.h"
#include "framework/data/consent/UmpSyncContext.h"

namespace {

using engine::ConsentScript;
using engine::ConsentService;
using Status = Ump::ConsentStatus;

// An empty behaviour, there to give the start-up coroutine an object to run on.
struct Host : engine::MonoBehaviour {};

// The consent answers a test hears, with the thread each came on.
class Answers {
 public:
  // The answer may come on another thread while the test reads, hence the lock. Both lists grow
  // under the same lock, so equal indexes belong to the same answer.
  Ump::Callback callback() {
    return [this](Status status) {
      std::lock_guard guard(m_mutex);
      m_statuses.push_back(status);
      m_onMain.push_back(std::this_thread::get_id() == m_main);
    };
  }
  // Returns a copy, so the caller compares it without holding the lock.
  std::vector<Status> statuses() {
    std::lock_guard guard(m_mutex);
    return m_statuses;
  }
  std::vector<bool> onMainThread() {
    std::lock_guard guard(m_mutex);
    return m_onMain;
  }

 private:
  std::mutex m_mutex;
  std::vector<Status> m_statuses;
  std::vector<bool> m_onMain;
  // Set by whichever thread builds the object, so an Answers must be created on the main thread.
  std::thread::id m_main = std::this_thread::get_id();
};

void frame() { engine::Runtime::step(1.0f / 32.0f); }

// The fields left alone keep their defaults, among them a player who consents as soon as the form
// is up.
ConsentScript requiredWithForm() {
  ConsentScript script;
  script.status = ConsentScript::Required;
  script.formAvailable = true;
  return script;
}

class UmpTest : public ::testing::Test {
 protected:
  engine::RuntimeScope runtime;
  engine::LogCapture log;
  Answers answers;
};

TEST_F(UmpTest, InitSendsDebugSettingsOnlyForATestDevice) {
  struct Case {
    const char* name;
    std::string testDeviceId;
    std::optional<engine::ConsentDebugSettings> sent;
  };
  const Case cases[] = {
      {"no test device", "", std::nullopt},
      {"test device", "0123456789ABCDEF0123456789ABCDEF",
       engine::ConsentDebugSettings{1, {"0123456789ABCDEF0123456789ABCDEF"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ump::Init(answers.callback(), false, c.testDeviceId);
    engine::AndroidBridge::waitForUiThread();
    ASSERT_TRUE(ConsentService::lastParameters());
    // Both sides are optionals, so the first row demands that no debug settings were sent at all,
    // not just settings without a device.
    EXPECT_EQ(ConsentService::lastParameters()->consentDebugSettings, c.sent);
  }
  // Both rows share one Answers, hence two entries. No frame has run, so Init's answer does not
  // wait for the main loop.
  EXPECT_EQ(answers.statuses(), (std::vector<Status>{Status::NotRequired, Status::NotRequired}));
  EXPECT_TRUE(log.contains(engine::LogType::Log, "Ump Plugin Version: 0.12"));
}

TEST_F(UmpTest, AFailedUpdateStillAnswersInit) {
  ConsentScript script;
  script.update = ConsentScript::Update::Failure;
  script.status = ConsentScript::Unknown;
  ConsentService::setScript(script);
  Ump::Init(answers.callback(), false, "");
  engine::AndroidBridge::waitForUiThread();
  // A failed update must not leave the caller waiting: Init still answers, with the status the
  // service holds.
  EXPECT_EQ(answers.statuses(), std::vector<Status>{Status::Unknown});
}

TEST_F(UmpTest, TheFormsFinalAnswerComesThroughTheRelayOnTheMainThread) {
  ConsentService::setScript(requiredWithForm());  // the player consents as soon as the form is up
  Ump::Init(nullptr, false, "");
  engine::AndroidBridge::waitForUiThread();
  ASSERT_EQ(Ump::GetConsentStatus(), Status::Required);
  Ump::ShowUI(answers.callback());
  engine::AndroidBridge::waitForUiThread();
  // The form is already closed by now, but the relay holds the answer until a frame runs.
  EXPECT_TRUE(answers.statuses().empty());
  // The last load follows the closing of the form, so one is fetched again even though consent was
  // obtained.
  EXPECT_EQ(ConsentService::calls(),
            (std::vector<std::string>{"requestConsentInfoUpdate", "loadConsentForm", "show", "loadConsentForm"}));
  frame();
  EXPECT_EQ(answers.statuses(), std::vector<Status>{Status::Obtained});
  EXPECT_EQ(answers.onMainThread(), std::vector<bool>{true});
  frame();
  EXPECT_EQ(engine::GameObject::find("callback_go"), nullptr);  // the relay is gone with its object
}

TEST_F(UmpTest, TheFormComesBackWhileTheStatusStaysRequired) {
  ConsentScript script = requiredWithForm();
  // Without a scripted answer the form stays up until answerForm() closes it.
  script.playerAnswer = std::nullopt;
  ConsentService::setScript(script);
  Ump::Init(nullptr, false, "");
  engine::AndroidBridge::waitForUiThread();
  Ump::ShowUI(answers.callback());
  engine::AndroidBridge::waitForUiThread();
  EXPECT_TRUE(Ump::IsFormOnScreen());
  ConsentService::answerForm(ConsentScript::Required);  // closed without consenting
  engine::AndroidBridge::waitForUiThread();
  // Closing with Required loaded and showed the form again without another ShowUI call. The caller
  // is not told of that round; the one answer it hears is the final Obtained.
  EXPECT_TRUE(Ump::IsFormOnScreen());
  ConsentService::answerForm(ConsentScript::Obtained);
  engine::AndroidBridge::waitForUiThread();
  EXPECT_FALSE(Ump::IsFormOnScreen());
  frame();
  EXPECT_EQ(answers.statuses(), std::vector<Status>{Status::Obtained});
  EXPECT_EQ(ConsentService::calls().size(), 6u);  // update, then load and show twice, then the last load
}

// Whenever no form can come up, ShowUI's caller gets the current status instead of waiting.
TEST_F(UmpTest, ShowUIAnswersTheCurrentStatusWhenNoFormComesUp) {
  struct Case {
    const char* name;
    bool formAvailable;
    ConsentScript::FormLoad formLoad;
    bool loadThrows;
    bool showThrows;
    const char* error;  // the error line logged, if any
  };
  const Case cases[] = {
      {"no form available", false, ConsentScript::FormLoad::Form, false, false, nullptr},
      {"load fails", true, ConsentScript::FormLoad::Failure, false, false, nullptr},
      {"load brings no form", true, ConsentScript::FormLoad::NoForm, false, false, nullptr},
      {"load call throws", true, ConsentScript::FormLoad::Form, true, false, "Error calling loadConsentForm: "},
      {"show call throws", true, ConsentScript::FormLoad::Form, false, true, "Error calling show: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts from a reset runtime, an empty log and its own Answers, so an error line or
    // answer from an earlier row cannot satisfy a later one.
    engine::Runtime::reset();
    log.clear();
    Answers heard;
    ConsentScript script = requiredWithForm();
    script.formAvailable = c.formAvailable;
    script.formLoad = c.formLoad;
    script.loadCallThrows = c.loadThrows;
    script.showCallThrows = c.showThrows;
    ConsentService::setScript(script);
    Ump::Init(nullptr, false, "");
    engine::AndroidBridge::waitForUiThread();
    Ump::ShowUI(heard.callback());
    engine::AndroidBridge::waitForUiThread();
    // No frame is stepped in this test: when the form fails to come up, the answer does not wait
    // for the next frame as the form's final answer does.
    EXPECT_EQ(heard.statuses(), std::vector<Status>{Status::Required});
    EXPECT_FALSE(Ump::IsFormOnScreen());
    if (c.error) {
      EXPECT_TRUE(log.contains(engine::LogType::Error, c.error)) << log.text();
    }
  }
}

TEST_F(UmpTest, TheRelayDeliversOneHandOverOnTheNextFrame) {
  Ump::Init(nullptr, false, "");
  // Init alone creates the relay's object; no ShowUI is needed.
  engine::GameObject* object = engine::GameObject::find("callback_go");
  ASSERT_NE(object, nullptr);
  auto* relay = object->getComponent<UmpAndroidConsentCallback>();
  ASSERT_NE(relay, nullptr);
  engine::Thread([&] {
    relay->Send(answers.callback(), Status::Obtained);
    relay->Send(answers.callback(), Status::Required);  // a second hand-over is not delivered
  }).join();
  EXPECT_TRUE(answers.statuses().empty());
  frame();
  // The second frame gives a second delivery the chance to show itself, and lets the object's
  // removal take effect.
  frame();
  EXPECT_EQ(answers.statuses(), std::vector<Status>{Status::Obtained});
  EXPECT_EQ(answers.onMainThread(), std::vector<bool>{true});
  EXPECT_EQ(engine::GameObject::find("callback_go"), nullptr);
}

TEST_F(UmpTest, TheStartUpStepEndsOnTheAnswerOrAfterTheLimit) {
  struct Case {
    const char* name;
    ConsentScript::Update update;
    // Zero marks the rows that must end without waiting for the limit.
    double endsAfter;  // real seconds
  };
  const Case cases[] = {{"answered", ConsentScript::Update::Success, 0.0},
                        {"failed", ConsentScript::Update::Failure, 0.0},
                        {"silent", ConsentScript::Update::Silent, 10.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Runtime::reset();
    log.clear();
    ConsentScript script;
    script.update = c.update;
    ConsentService::setScript(script);
    auto* host = engine::GameObject::create("Init")->addComponent<Host>();
    engine::Coroutine step = engine::startCoroutine(*host, Ump::coInit("", 10.0));
    engine::AndroidBridge::waitForUiThread();
    if (c.endsAfter > 0.0) {
      // Stops 0.125 s short of the limit, at 9.875 s, where the step must still be waiting. The
      // 0.25 s below then carries it to 10.125 s.
      engine::Runtime::advance(static_cast<float>(c.endsAfter) - 0.125f);
      EXPECT_TRUE(step.isRunning());
    }
    engine::Runtime::advance(0.25f);
    EXPECT_FALSE(step.isRunning());
    // Comparing the two flags checks both ways: the silent row must log the warning and the other
    // rows must not.
    EXPECT_EQ(log.contains(engine::LogType::Warning, "did not answer within 10 s"), c.endsAfter > 0.0);
  }
}

TEST_F(UmpTest, TheSyncContextRunsOtherThreadsActionsInTheNextFrame) {
  // The queue is emptied by this component during a frame, so it has to exist before actions are
  // queued.
  engine::GameObject::create("sync")->addComponent<UmpSyncContext>();
  std::vector<std::string> ran;
  // On the main thread the action runs inside the call, before any frame.
  UmpSyncContext::RunOnMainThread([&] { ran.push_back("main"); });
  EXPECT_EQ(ran, std::vector<std::string>{"main"});
  // Starts as true, so the check below fails unless the worker really wrote false.
  bool workerIsMain = true;
  engine::Thread([&] {
    workerIsMain = UmpSyncContext::IsMainThread();
    UmpSyncContext::RunOnMainThread([&] { ran.push_back("worker 1"); });
    UmpSyncContext::RunOnMainThread([&] { ran.push_back("worker 2"); });
  }).join();
  EXPECT_FALSE(workerIsMain);
  // The worker has ended, yet its actions are still queued; the next frame runs them in the order
  // they were added.
  EXPECT_EQ(ran.size(), 1u);
  frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"main", "worker 1", "worker 2"}));
}

}  // namespace
