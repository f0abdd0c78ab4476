/*
 * Tests saving, loading and dating the cloud copy through the social manager against a local
 * saved-games service. A request takes a callback and is answered either at once, when it is
 * refused, or some frames later, so the helpers send one request, run frames and return its single
 * answer. The tests then vary the service around them: the account, the network, planted versions
 * and failures at one stage. The last fixture leaves out the manager's initialize to see requests
 * refused before the start.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/platform/GameSocialGoogle.h"
#include "app/platform/GameSocialManager.h"
#include "engine/assets/DataFolder.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/runtime/Application.h"
#include "engine/services/TamperResistantClock.h"
#include "engine/services/social/SavedGames.h"
#include "framework/core/social/SocialUser.h"
#include "game/data/settings/GameSettings.h"
#include "tests/app/platform/PlatformFixture.h"

namespace platform_test {
namespace {

using Bytes = std::vector<std::uint8_t>;
using ePlatform = Tamlib::SocialPlatform::ePlatform;
using engine::SavedGames;

// Every answer a request got, in order.
template <class... Values>
struct Answers {
  // One entry for each call of the callback, so a request answered twice or not at all shows in
  // the size.
  std::vector<std::tuple<Values...>> got;
  auto recorder() {
    // The callback keeps a pointer to this object, so the object must neither move nor go away
    // while an answer can still come.
    return [this](Values... values) { got.emplace_back(std::move(values)...); };
  }
};

// The cloud copy through the game's social manager, on the local saved-games service whose
// storage folder sits in the test's data folder, with the player's account in it.
class CloudSaveTest : public PlatformTest {
 protected:
  // The account is set before initialize, and initialize has to run before a request, which would
  // otherwise answer Fail.
  void SetUp() override {
    PlatformTest::SetUp();
    SavedGames::setAccount(engine::SavedGamesAccount{"A1", "Player", "https://pictures.example/a1.png"});
    social().initialize();
  }

  GameSocialManager& social() { return *GameSocialManager::instance(); }
  GameSocialGoogle& google() { return *social().getPlatform<GameSocialGoogle>(ePlatform::Google); }
  std::string saveName() const { return GameSettings::instance()->file().saveFileName; }

  eSocialResult save(Bytes bytes) {
    Answers<eSocialResult> answers;
    social().saveData(answers.recorder(), std::move(bytes));
    // Six frames are enough for a first request, which has to sign in before it opens the saved
    // game and writes to it.
    frames(6);
    EXPECT_EQ(answers.got.size(), 1u);
    // Without an answer the expectation above has already failed; NotLogin only keeps the line
    // from reading an empty list.
    return answers.got.empty() ? eSocialResult::NotLogin : std::get<0>(answers.got[0]);
  }
  std::pair<eSocialResult, Bytes> load() {
    Answers<eSocialResult, Bytes> answers;
    social().loadData(answers.recorder());
    frames(6);
    EXPECT_EQ(answers.got.size(), 1u);
    if (answers.got.empty()) return {eSocialResult::NotLogin, {}};
    return {std::get<0>(answers.got[0]), std::get<1>(answers.got[0])};
  }
  std::pair<eSocialResult, std::int64_t> savedTime() {
    Answers<eSocialResult, std::int64_t> answers;
    social().getSavedDataTime(answers.recorder());
    frames(6);
    EXPECT_EQ(answers.got.size(), 1u);
    // The time -1 marks a missing answer, as a refused or failed query reports 0.
    if (answers.got.empty()) return {eSocialResult::NotLogin, -1};
    return {std::get<0>(answers.got[0]), std::get<1>(answers.got[0])};
  }
};

TEST_F(CloudSaveTest, TheStartCreatesTheOneGooglePlatform) {
  EXPECT_EQ(social().activePlatforms(), std::vector<ePlatform>{ePlatform::Google});
  EXPECT_TRUE(SavedGames::instance().debugLogEnabled());
  EXPECT_EQ(&engine::Social::active(), &SavedGames::instance());
  EXPECT_FALSE(social().isInitialized(ePlatform::Google));  // its initialize never answers
  EXPECT_EQ(social().getLoggedInCount(), 0);
  EXPECT_EQ(saveName(), "FixtureData_001");
}

TEST_F(CloudSaveTest, ASaveLoadsBackTheSameBytes) {
  EXPECT_EQ(load(), std::make_pair(eSocialResult::NoCloudData, Bytes{}));  // never written
  EXPECT_EQ(save({0x41, 0x42}), eSocialResult::Success);
  EXPECT_EQ(load(), std::make_pair(eSocialResult::Success, Bytes{0x41, 0x42}));
  EXPECT_TRUE(social().isAllLoggedIn());
  EXPECT_EQ(social().getUser(ePlatform::Google)->imageUrl(), "https://pictures.example/a1.png");
  // Signed in once: later requests go straight to the saved game.
  std::vector<std::string> calls = SavedGames::instance().calls();
  // The load, the save and the second load above made three requests with a single sign-in between
  // them.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "signIn"), 1);
}

// Each save stamps the played time with the clock's ticks, so the time query answers the
// moment of the last save.
TEST_F(CloudSaveTest, TheSavedTimeIsTheClockAtTheSave) {
  EXPECT_EQ(savedTime(), std::make_pair(eSocialResult::NoCloudData, std::int64_t{0}));
  // The clock moves before and after the save, so neither the test's start time nor the time of
  // the query could pass for the saved one.
  advanceClock(90);
  std::int64_t savedAt = engine::TamperResistantClock::nowTicks();
  ASSERT_EQ(save({1, 2, 3}), eSocialResult::Success);
  advanceClock(30);
  EXPECT_EQ(savedTime(), std::make_pair(eSocialResult::Success, savedAt));

  const nlohmann::json stored = dataFile(("SavedGames/" + saveName() + ".savedgame").c_str());
  // The stored file holds the moment twice, as ticks and as readable local time in the
  // description.
  EXPECT_EQ(stored["playedTicks"], savedAt);
  EXPECT_EQ(stored["description"], engine::format("{0}", engine::DateTime(savedAt, engine::DateTimeKind::Local)));
}

// Two devices wrote apart: the later save (the longer played time) wins.
TEST_F(CloudSaveTest, ConflictingVersionsOpenAsTheLaterSave) {
  // The two versions differ in bytes and in played time, so the result shows which one was opened:
  // the one with 200 beats the one with 100, for the load and the time query alike.
  SavedGames::plantVersion(saveName(), "", {1}, 100, "first device");
  SavedGames::plantVersion(saveName(), "device2", {2}, 200, "second device");
  EXPECT_EQ(load(), std::make_pair(eSocialResult::Success, Bytes{2}));
  EXPECT_EQ(savedTime(), std::make_pair(eSocialResult::Success, std::int64_t{200}));
}

TEST_F(CloudSaveTest, OfflineNothingReachesTheService) {
  engine::Application::setInternetReachability(engine::NetworkReachability::NotReachable);
  EXPECT_EQ(save({1}), eSocialResult::InternetReachable);
  EXPECT_EQ(load(), std::make_pair(eSocialResult::InternetReachable, Bytes{}));
  EXPECT_EQ(savedTime(), std::make_pair(eSocialResult::InternetReachable, std::int64_t{0}));
  // Not even a sign-in was tried: the network is looked at before the service is called.
  EXPECT_TRUE(SavedGames::instance().calls().empty());
}

// A declined or failed sign-in answers Fail and leaves a guest; the next request tries again.
TEST_F(CloudSaveTest, AFailedSignInFailsAndLeavesAGuest) {
  SavedGames::setAccount(std::nullopt);
  EXPECT_EQ(save({1}), eSocialResult::Fail);
  EXPECT_EQ(load(), std::make_pair(eSocialResult::Fail, Bytes{}));
  EXPECT_EQ(social().getUser(ePlatform::Google)->name(), "Guest");
  // A guest has a made-up id of eight characters, which the account's own id replaces after a
  // sign-in that works.
  EXPECT_EQ(social().getUser(ePlatform::Google)->id().size(), 8u);

  SavedGames::setAccount(engine::SavedGamesAccount{"A1", "Player", ""});
  // The manager is not initialized again: the request itself starts the new sign-in.
  EXPECT_EQ(save({1}), eSocialResult::Success);
  EXPECT_EQ(social().getUser(ePlatform::Google)->id(), "A1");
}

TEST_F(CloudSaveTest, ServiceFailuresAnswerFail) {
  // Puts a saved game in place first, so that a load in the cases below fails because of the
  // planted failure and not for want of data.
  ASSERT_EQ(save({9}), eSocialResult::Success);
  struct Case {
    const char* name;
    engine::SavedGamesFailures failures;
    eSocialResult save, load;
  };
  // Opening is a step of both requests, so its failure hits both; committing belongs to the save
  // alone and reading to the load alone.
  const Case cases[] = {
      {"open", {.open = true}, eSocialResult::Fail, eSocialResult::Fail},
      {"commit", {.commit = true}, eSocialResult::Fail, eSocialResult::Success},
      {"read with bytes", {.read = true}, eSocialResult::Success, eSocialResult::Fail},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The new set replaces the one before it, so the failure of one case does not reach into the
    // next.
    SavedGames::instance().setFailures(c.failures);
    EXPECT_EQ(save({9}), c.save);
    EXPECT_EQ(load().first, c.load);
  }
  // The time query does not tell a failed open from a copy that was never written: both answer
  // NoCloudData with time 0, where a load answers Fail.
  SavedGames::instance().setFailures({.open = true});
  EXPECT_EQ(savedTime(), std::make_pair(eSocialResult::NoCloudData, std::int64_t{0}));
  SavedGames::instance().setFailures({.read = true});
  EXPECT_EQ(savedTime().first, eSocialResult::Success);  // bytes came back: the time counts
}

// Requests that meet a running sign-in, or one of their kind still pending, are refused at
// once; the pending ones go on and every request gets exactly one answer.
TEST_F(CloudSaveTest, EveryRequestGetsOneAnswer) {
  Answers<eSocialResult> firstSave, secondSave, saveDuringLoad;
  Answers<eSocialResult, Bytes> loadDuringSignIn, firstLoad, secondLoad;
  Answers<eSocialResult, std::int64_t> timeDuringSignIn;

  // No frame runs between these four requests, so the three that follow all meet the sign-in that
  // this one started.
  social().saveData(firstSave.recorder(), {7, 7});  // starts the sign-in
  EXPECT_TRUE(social().isLogining());
  social().saveData(secondSave.recorder(), {8});
  social().loadData(loadDuringSignIn.recorder());
  social().getSavedDataTime(timeDuringSignIn.recorder());
  // The refusals are already here before a frame has run, so a caller must be ready for its
  // callback to be called inside the request.
  EXPECT_EQ(secondSave.got, (std::vector<std::tuple<eSocialResult>>{{eSocialResult::Fail}}));
  EXPECT_EQ(loadDuringSignIn.got, (std::vector<std::tuple<eSocialResult, Bytes>>{{eSocialResult::Fail, {}}}));
  EXPECT_EQ(timeDuringSignIn.got, (std::vector<std::tuple<eSocialResult, std::int64_t>>{{eSocialResult::Fail, 0}}));
  // Exactly one frame: it ends the sign-in but leaves the first save pending, which the requests
  // below depend on.
  frame();  // signed in; the save opens the saved game
  EXPECT_FALSE(social().isLogining());
  // Only requests of the same kind exclude each other: this load is taken while the save is
  // pending, the second load and the new save are refused.
  social().loadData(firstLoad.recorder());
  social().loadData(secondLoad.recorder());
  social().saveData(saveDuringLoad.recorder(), {9});  // the first save is still pending
  frames(6);

  EXPECT_EQ(firstSave.got, (std::vector<std::tuple<eSocialResult>>{{eSocialResult::Success}}));
  EXPECT_EQ(saveDuringLoad.got, (std::vector<std::tuple<eSocialResult>>{{eSocialResult::Fail}}));
  EXPECT_EQ(secondLoad.got, (std::vector<std::tuple<eSocialResult, Bytes>>{{eSocialResult::Fail, {}}}));
  // Only the number of answers is checked, not what the load found while the save was still under
  // way.
  ASSERT_EQ(firstLoad.got.size(), 1u);
  EXPECT_EQ(load(), std::make_pair(eSocialResult::Success, Bytes{7, 7}));  // the refused save wrote nothing
}

// Derives from PlatformTest directly, so the initialize call in CloudSaveTest::SetUp does not run.
class CloudSaveBeforeStartTest : public PlatformTest {};

TEST_F(CloudSaveBeforeStartTest, RequestsBeforeThePlatformStartedFail) {
  engine::LogCapture log;
  Answers<eSocialResult> saved;
  Answers<eSocialResult, Bytes> loaded;
  GameSocialManager::instance()->saveData(saved.recorder(), {1});
  GameSocialManager::instance()->loadData(loaded.recorder());
  // Both answers are expected without a single frame, as no platform is there to wait for.
  EXPECT_EQ(saved.got, (std::vector<std::tuple<eSocialResult>>{{eSocialResult::Fail}}));
  EXPECT_EQ(loaded.got, (std::vector<std::tuple<eSocialResult, Bytes>>{{eSocialResult::Fail, {}}}));
  EXPECT_TRUE(log.contains(engine::LogType::Warning, "not been started"));
  // Asking about a platform that was not created answers false.
  EXPECT_FALSE(GameSocialManager::instance()->isLogining(ePlatform::Apple));
  EXPECT_TRUE(SavedGames::instance().calls().empty());
}

}  // namespace
}  // namespace platform_test
