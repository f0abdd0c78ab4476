#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/DataFolder.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/analytics/Analytics.h"
#include "engine/services/analytics/RemoteConfig.h"
#include "engine/services/gaming/GamingServices.h"
#include "tests/support/TempDir.h"

namespace {

class AnalyticsServiceTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::DataFolder::setPath(m_dir.path()); }
  // Clears the override before the fixture's members go, so the data folder does not go on naming
  // a directory that has been removed.
  void TearDown() override { engine::DataFolder::setPath(std::nullopt); }

  std::vector<nlohmann::json> lines() const {
    std::vector<nlohmann::json> events;
    std::ifstream in(m_dir.path() / "Analytics.jsonl");
    // A line that is not complete JSON makes parse throw and fails the test, so this also proves
    // that an event never spreads over two lines.
    for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
    return events;
  }

  engine::RuntimeScope m_runtime;
  testing_support::TempDir m_dir;
};

TEST_F(AnalyticsServiceTest, EachEventIsOneJsonLine) {
  engine::Analytics::logEvent("Deco", "Deco_Buy", "Deco_Id_3");
  engine::Analytics::logEvent("Score", "points", std::int64_t{42});
  engine::Analytics::logEvent("Ratio", "share", 0.5);
  engine::Analytics::logEvent("Opened");
  std::vector<nlohmann::json> events = lines();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0], nlohmann::json::parse(R"({"name":"Deco","parameter":"Deco_Buy","value":"Deco_Id_3"})"));
  EXPECT_EQ(events[1]["value"], 42);
  EXPECT_EQ(events[2]["value"], 0.5);
  // An event without a parameter leaves both keys out and does not write them as null or empty.
  EXPECT_EQ(events[3], nlohmann::json::parse(R"({"name":"Opened"})"));
}

// The check answers on a thread of the service, as scripted; "never" gives no answer.
TEST_F(AnalyticsServiceTest, TheDependencyCheckAnswersOnAServiceThread) {
  struct Case {
    engine::DependencyAnswer answer;
    // A list and not a single status, so that no answer and a repeated answer can both be told
    // from exactly one.
    std::vector<engine::DependencyStatus> expected;
  };
  for (const Case& c : {Case{engine::DependencyAnswer::Available, {engine::DependencyStatus::Available}},
                        Case{engine::DependencyAnswer::Unavailable, {engine::DependencyStatus::Unavailable}},
                        Case{engine::DependencyAnswer::Never, {}}}) {
    engine::Analytics::setDependencyAnswer(c.answer);
    std::vector<engine::DependencyStatus> answers;
    // Written on the service's thread and read on this one. It starts false, so the case without
    // an answer passes the thread check as well.
    std::atomic<bool> onCaller{false};
    const std::thread::id caller = std::this_thread::get_id();
    engine::Analytics::checkAndFixDependenciesAsync([&](engine::DependencyStatus status) {
      onCaller = std::this_thread::get_id() == caller;
      answers.push_back(status);
    });
    // The callback refers to locals of this loop pass, so it has to be finished before they are
    // read and go out of scope.
    engine::Analytics::waitIdle();
    EXPECT_EQ(answers, c.expected);
    EXPECT_FALSE(onCaller);
  }
}

TEST_F(AnalyticsServiceTest, AFetchReadsTheConfigurationFile) {
  // Waits for the fetch to finish before asking for the info, so the status belongs to this fetch
  // and not to the one before.
  auto fetch = [] {
    engine::RemoteConfig::fetchAsync(engine::TimeSpan(), nullptr);
    engine::Analytics::waitIdle();
    return engine::RemoteConfig::info();
  };
  engine::RemoteConfig::setDefaultsAsync({{"speed", "1"}}, nullptr);
  engine::Analytics::waitIdle();

  EXPECT_EQ(fetch().lastFetchStatus, engine::LastFetchStatus::Success);  // no file: nothing fetched
  EXPECT_EQ(engine::RemoteConfig::getValue("speed"), "1");

  // The value is a number, but configuration values must be strings, so the whole fetch fails and
  // the reason names the key. The temporary stream closes at the end of the statement, so the file
  // is complete before it is read.
  std::ofstream(m_dir.path() / "RemoteConfig.json") << R"({"speed": 2})";
  engine::ConfigInfo refused = fetch();
  EXPECT_EQ(refused.lastFetchStatus, engine::LastFetchStatus::Failure);
  EXPECT_NE(refused.failureReason.find("speed"), std::string::npos);

  std::ofstream(m_dir.path() / "RemoteConfig.json") << R"({"speed": "2"})";
  EXPECT_EQ(fetch().lastFetchStatus, engine::LastFetchStatus::Success);
  EXPECT_EQ(engine::RemoteConfig::getValue("speed"), "1");  // fetched, not yet active
  bool changed = false;
  // Reports true because activating replaces the default "1" with the fetched "2".
  engine::RemoteConfig::activateAsync([&](bool value) { changed = value; });
  engine::Analytics::waitIdle();
  EXPECT_TRUE(changed);
  EXPECT_EQ(engine::RemoteConfig::getValue("speed"), "2");
}

TEST(GamingServicesTest, StartUpAnswersAsScripted) {
  engine::RuntimeScope runtime;
  struct Result {
    bool succeeded = false;
    std::string reason;
    // Counts the callbacks, so that a start which throws can be shown to have given no answer.
    int answers = 0;
  } result;
  auto start = [&result] {
    engine::GamingServices::initializeAsync(engine::InitializationOptions().setEnvironmentName("production"),
                                            [&result](bool succeeded, std::string reason) {
                                              result.succeeded = succeeded;
                                              result.reason = std::move(reason);
                                              ++result.answers;
                                            });
    engine::GamingServices::waitIdle();
  };
  start();
  EXPECT_TRUE(result.succeeded);
  EXPECT_EQ(engine::GamingServices::lastOptions()->environmentName, "production");

  engine::GamingServices::setAnswer(engine::GamingServicesAnswer::Failure, "no network");
  start();
  EXPECT_FALSE(result.succeeded);
  EXPECT_EQ(result.reason, "no network");

  engine::GamingServices::setAnswer(engine::GamingServicesAnswer::Throw, "no core");
  // The exception leaves start() on the calling thread and the callback is not run: the count
  // stays at the two answers from the success and the failure.
  EXPECT_THROW(start(), std::runtime_error);
  EXPECT_EQ(result.answers, 2);
}

}  // namespace
