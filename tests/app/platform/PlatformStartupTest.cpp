/*
 * Runs the start scene's platform step against services with preset answers, and checks what is in
 * place once it completes. Analytics answers on its own threads, but the completion takes effect
 * only in a later frame on the main thread, so the tests wait for the threads first and then step
 * a frame. The remaining tests cover finishing by hand, cancelling notifications and the log lines
 * of the gaming services.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/platform/GameSocialGoogle.h"
#include "app/platform/GameSocialManager.h"
#include "app/platform/GamingServicesManager.h"
#include "app/platform/NotificationManager.h"
#include "app/platform/PlatformStartup.h"
#include "engine/base/Log.h"
#include "engine/services/analytics/Analytics.h"
#include "engine/services/gaming/GamingServices.h"
#include "engine/services/notifications/NotificationCenter.h"
#include "engine/services/social/SavedGames.h"
#include "game/data/services/AnalyticsHelper.h"
#include "tests/app/platform/PlatformFixture.h"

namespace platform_test {
namespace {

class PlatformStartupTest : public PlatformTest {
 protected:
  // Waits for the service threads before resetting the analytics helper, so that no late answer
  // touches it afterwards. The helper's state is static and would outlive the test.
  void TearDown() override {
    engine::Analytics::waitIdle();
    engine::GamingServices::waitIdle();
    AnalyticsHelper::setInitialized(false);
    AnalyticsHelper::setSender(nullptr);
    PlatformTest::TearDown();
  }

  // Runs the start scene's step; whether the start scene was told to load "Init", after the
  // service's threads have answered and one frame has run.
  int startAndWait(engine::DependencyAnswer answer) {
    // The answer must be chosen before start(), which sets off the check that uses it.
    engine::Analytics::setDependencyAnswer(answer);
    // Counts the calls instead of setting a flag, so a step that ran twice would show as 2.
    PlatformStartup::start([this] { ++m_ready; });
    engine::Analytics::waitIdle();
    EXPECT_EQ(m_ready, 0) << "the completion acts only on the main thread";
    frame();
    return m_ready;
  }

  int m_ready = 0;
};

// Whether analytics is there or not, the start goes on: the channel, the saved-games
// platform, then "Init".
TEST_F(PlatformStartupTest, TheStartReachesInitWithOrWithoutAnalytics) {
  for (engine::DependencyAnswer answer : {engine::DependencyAnswer::Unavailable, engine::DependencyAnswer::Available}) {
    SCOPED_TRACE(answer == engine::DependencyAnswer::Available ? "available" : "unavailable");
    // Each pass needs a fresh engine and a zero count, because startAndWait() expects 0 until its
    // frame has run.
    engine::Runtime::reset();
    m_ready = 0;
    EXPECT_EQ(startAndWait(answer), 1);
    EXPECT_EQ(AnalyticsHelper::initialized(), answer == engine::DependencyAnswer::Available);
    EXPECT_TRUE(NotificationManager::instance()->isInitialized());
    ASSERT_EQ(engine::NotificationCenter::channels().size(), 1u);
    EXPECT_EQ(engine::NotificationCenter::channels()[0].id, "channel_01");
    EXPECT_NE(GameSocialManager::instance()->getPlatform<GameSocialGoogle>(Tamlib::SocialPlatform::ePlatform::Google),
              nullptr);
    EXPECT_TRUE(engine::Social::hasActivePlatform());
    EXPECT_TRUE(GamingServicesManager::isInstantiated());
    EXPECT_EQ(engine::GamingServices::lastOptions()->environmentName, "production");
    // Clears the flag that the Available answer sets, so each pass begins with it off.
    AnalyticsHelper::setInitialized(false);
  }
}

// A start scene that stops waiting (the analytics check never answers) finishes the step
// itself; a completion coming after that changes nothing.
TEST_F(PlatformStartupTest, FinishingByHandRunsTheStepOnce) {
  // With no answer there is no completion, and the frame leaves the count at 0. finish() then runs
  // the callback directly, without a further frame.
  EXPECT_EQ(startAndWait(engine::DependencyAnswer::Never), 0);
  PlatformStartup::finish();
  EXPECT_EQ(m_ready, 1);
  // Capturing starts after the first finish(), so only errors from the repeated call are counted.
  engine::LogCapture log;
  PlatformStartup::finish();
  EXPECT_EQ(m_ready, 1);
  EXPECT_EQ(log.count(engine::LogType::Error), 0u) << "the saved-games platform is created once";
}

TEST_F(PlatformStartupTest, InitCancelsEveryNotification) {
  NotificationManager::instance()->initialize({PlatformStartup::gameChannel()});
  // One note is due at once and the other in five hours, so showDue() leaves one displayed and one
  // scheduled and the cancel has to empty both lists.
  NotificationManager::instance()->sendNotify(engine::TimeSpan(0, 0, 0), std::nullopt, "t", "now");
  NotificationManager::instance()->sendNotify(engine::TimeSpan(5, 0, 0), std::nullopt, "t", "later");
  frame();
  engine::NotificationCenter::showDue(now());
  ASSERT_EQ(engine::NotificationCenter::displayed().size(), 1u);
  PlatformStartup::cancelAllNotifications();
  EXPECT_TRUE(engine::NotificationCenter::scheduled().empty());
  EXPECT_TRUE(engine::NotificationCenter::displayed().empty());
}

// The gaming services only log how their start-up went; a failure is not logged as a success.
TEST_F(PlatformStartupTest, GamingServicesLogTheirOutcome) {
  // An exception must end in the same error line as a reported failure, with the reason "offline"
  // kept in the text.
  struct Case {
    const char* name;
    engine::GamingServicesAnswer answer;
    const char* line;
    engine::LogType type;
  };
  const Case cases[] = {
      {"success", engine::GamingServicesAnswer::Success, "the core has started", engine::LogType::Log},
      {"failure", engine::GamingServicesAnswer::Failure, "could not start: offline", engine::LogType::Error},
      {"throws", engine::GamingServicesAnswer::Throw, "could not start: offline", engine::LogType::Error},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Runtime::reset();
    // The answer and the log capture both have to be in place before instance(), the call that
    // starts the services.
    engine::GamingServices::setAnswer(c.answer, "offline");
    engine::LogCapture log;
    GamingServicesManager::instance();
    engine::GamingServices::waitIdle();
    EXPECT_EQ(log.count(c.type, c.line), 1u) << log.text();
    // "has started" is part of the success line only, so the count is 1 for success and 0 for the
    // two failing cases.
    EXPECT_EQ(log.count(engine::LogType::Log, "has started"), c.answer == engine::GamingServicesAnswer::Success ? 1u : 0u);
  }
}

}  // namespace
}  // namespace platform_test
