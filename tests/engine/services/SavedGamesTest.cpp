/*
 * Tests sign-in, saved games and score reports of a service that answers through callbacks in a
 * later frame. The fixture's helpers turn each call into a plain return value by running frames
 * until its answer is there. The usual path is to sign in, open a game by name for its metadata,
 * and then pass that metadata to commit or read. Account and storage folder are static settings,
 * and a runtime reset plays the part of restarting the app while the files stay.
 */
#include "engine/services/social/SavedGames.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/DataFolder.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/TempDir.h"

namespace {

using engine::SavedGameRequestStatus;
using engine::SavedGames;
using Bytes = std::vector<std::uint8_t>;

class SavedGamesTest : public ::testing::Test {
 protected:
  // The account is set for each test, so a test that needs a declined sign-in has to remove it.
  void SetUp() override {
    engine::DataFolder::setPath(m_dir.path());
    SavedGames::setAccount(engine::SavedGamesAccount{"A1", "Player", "https://pictures.example/a1.png"});
  }
  // Both folders are static settings and would otherwise still point into a deleted directory
  // during the next test.
  void TearDown() override {
    SavedGames::setStorageFolder(std::nullopt);
    engine::DataFolder::setPath(std::nullopt);
  }

  SavedGames& service() { return SavedGames::instance(); }

  // Runs frames until the answer has come (it never comes in the frame of the call).
  template <class T>
  T await(std::optional<T>& answer) {
    EXPECT_FALSE(answer.has_value()) << "answered in the frame of the call";
    // Five frames at most, so an answer that never comes fails the test instead of hanging it.
    for (int frame = 0; frame < 5 && !answer; ++frame) engine::Runtime::step(0.1f);
    EXPECT_TRUE(answer.has_value());
    // After a missing answer the caller gets a default value and can go on, since the failure is
    // already recorded.
    return answer.value_or(T{});
  }

  // Returns only whether sign-in succeeded; the text that comes with the answer is ignored.
  bool signIn() {
    std::optional<bool> answer;
    service().authenticate([&answer](bool success, std::string) { answer = success; });
    return await(answer);
  }
  // Opens with the strategy that settles competing versions by the longest time played, which the
  // version test depends on.
  std::pair<SavedGameRequestStatus, engine::SavedGameMetadata> open(const std::string& name = "Game_01") {
    std::optional<std::pair<SavedGameRequestStatus, engine::SavedGameMetadata>> answer;
    service().openWithAutomaticConflictResolution(name, engine::DataSource::ReadNetworkOnly,
                                                  engine::ConflictResolutionStrategy::UseLongestPlaytime,
                                                  [&answer](SavedGameRequestStatus status, engine::SavedGameMetadata metadata) {
                                                    answer.emplace(status, std::move(metadata));
                                                  });
    return await(answer);
  }
  // The ticks become the game's total time played. The description is fixed, and the rerun test
  // looks for it.
  SavedGameRequestStatus commit(const engine::SavedGameMetadata& metadata, const Bytes& bytes, std::int64_t ticks) {
    std::optional<SavedGameRequestStatus> answer;
    service().commitUpdate(metadata, {engine::TimeSpan(ticks), std::string("saved")}, bytes,
                           [&answer](SavedGameRequestStatus status, engine::SavedGameMetadata) { answer = status; });
    return await(answer);
  }
  // Returns status and bytes together, because a failed read can still carry bytes.
  std::pair<SavedGameRequestStatus, Bytes> read(const engine::SavedGameMetadata& metadata) {
    std::optional<std::pair<SavedGameRequestStatus, Bytes>> answer;
    service().readBinaryData(metadata, [&answer](SavedGameRequestStatus status, Bytes bytes) {
      answer.emplace(status, std::move(bytes));
    });
    return await(answer);
  }

  engine::RuntimeScope m_runtime;
  testing_support::TempDir m_dir;
};

TEST_F(SavedGamesTest, TheSilentSignInFindsTheAccount) {
  EXPECT_FALSE(service().authenticated());
  EXPECT_TRUE(signIn());
  EXPECT_EQ(service().userId(), "A1");
  EXPECT_EQ(service().userName(), "Player");
  EXPECT_EQ(service().userImageUrl(), "https://pictures.example/a1.png");
}

TEST_F(SavedGamesTest, SignInFailsWithoutAnAccountOfflineOrWhenScripted) {
  struct Case {
    const char* name;
    bool account;
    bool online;
    bool failing;
  };
  // Each row spoils one condition and leaves the other two good, so the failure can only come from
  // that one.
  for (const Case& c : {Case{"declined", false, true, false}, Case{"offline", true, false, false},
                        Case{"failing", true, true, true}}) {
    SCOPED_TRACE(c.name);
    // A fresh runtime for each row; the data folder is then set again before the service is used.
    engine::Runtime::reset();
    engine::DataFolder::setPath(m_dir.path());
    if (!c.account) SavedGames::setAccount(std::nullopt);
    if (!c.online) engine::Application::setInternetReachability(engine::NetworkReachability::NotReachable);
    service().setFailures({.signIn = c.failing});
    EXPECT_FALSE(signIn());
    EXPECT_FALSE(service().authenticated());
    // The account outlives a runtime reset, so the one removed for the declined row has to be put
    // back for the next.
    SavedGames::setAccount(engine::SavedGamesAccount{"A1", "Player", ""});
  }
}

TEST_F(SavedGamesTest, ACommittedGameReadsBackInAnotherRun) {
  ASSERT_TRUE(signIn());
  auto [opened, metadata] = open();
  ASSERT_EQ(opened, SavedGameRequestStatus::Success);
  // Opening a game that has no data yet succeeds, and its content reads as empty.
  EXPECT_EQ(read(metadata), std::make_pair(SavedGameRequestStatus::Success, Bytes{}));  // never written
  EXPECT_EQ(commit(metadata, {0x41, 0x42}, 1234), SavedGameRequestStatus::Success);

  engine::Runtime::reset();  // a new run of the app on the same storage
  engine::DataFolder::setPath(m_dir.path());
  // No account is set again here: the one from the fixture's set-up is still in place after the
  // reset.
  ASSERT_TRUE(signIn());
  auto [reopened, again] = open();
  EXPECT_EQ(again.totalTimePlayedTicks, 1234);
  EXPECT_EQ(again.description, "saved");
  EXPECT_EQ(read(again), std::make_pair(SavedGameRequestStatus::Success, Bytes{0x41, 0x42}));
}

// Versions written apart: the one played longest wins and the others go.
TEST_F(SavedGamesTest, AnOpenKeepsTheVersionPlayedLongest) {
  // The longest time belongs to the version planted second, so neither the first nor the last one
  // written can win by its position.
  SavedGames::plantVersion("Game_01", "", {1}, 100, "first");
  SavedGames::plantVersion("Game_01", "device2", {2}, 200, "second");
  SavedGames::plantVersion("Game_01", "device3", {3}, 150, "third");
  ASSERT_TRUE(signIn());
  auto [status, metadata] = open();
  ASSERT_EQ(status, SavedGameRequestStatus::Success);
  EXPECT_EQ(metadata.totalTimePlayedTicks, 200);
  EXPECT_EQ(read(metadata).second, Bytes{2});
  int files = 0;
  // Counts the files left for this game. Opening it must have removed the two losing versions, not
  // just ignored them.
  for (const auto& entry : std::filesystem::directory_iterator(SavedGames::storageFolder())) {
    files += entry.path().filename().string().starts_with("Game_01") ? 1 : 0;
  }
  EXPECT_EQ(files, 1);
}

TEST_F(SavedGamesTest, FaultsAnswerWithTheirStatus) {
  ASSERT_TRUE(signIn());
  auto [ok, metadata] = open();
  // These bytes are the known content that the failing read below has to return.
  ASSERT_EQ(commit(metadata, {7}, 10), SavedGameRequestStatus::Success);

  // A name that would lead out of the storage folder is refused as bad input.
  EXPECT_EQ(open("../Outside").first, SavedGameRequestStatus::BadInputError);
  // Each call passes a whole new set of failures, so any field left out is off again.
  service().setFailures({.open = true});
  EXPECT_EQ(open().first, SavedGameRequestStatus::InternalError);
  service().setFailures({.commit = true});
  // The failed commit changes nothing on disk: the read that follows still finds 7, not 8.
  EXPECT_EQ(commit(metadata, {8}, 20), SavedGameRequestStatus::InternalError);
  service().setFailures({.read = true});
  EXPECT_EQ(read(metadata), std::make_pair(SavedGameRequestStatus::InternalError, Bytes{7}));  // bytes still come
  service().setFailures({});
  engine::Application::setInternetReachability(engine::NetworkReachability::NotReachable);
  // Being offline is reported as a timeout, apart from the internal error of a scripted or damaged
  // open.
  EXPECT_EQ(open().first, SavedGameRequestStatus::TimeoutError);
  engine::Application::setInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);

  // Overwrites the stored version with text that cannot be read as a saved game.
  std::ofstream(SavedGames::storageFolder() / "Game_01.savedgame") << "garbage";
  EXPECT_EQ(open().first, SavedGameRequestStatus::InternalError);
  EXPECT_EQ(service().calls().front(), "signIn");
}

// Leaderboard and achievement calls are recorded; reports succeed only for a signed-in player.
TEST_F(SavedGamesTest, ReportsNeedASignedInPlayer) {
  std::vector<bool> answers;
  auto record = [&answers](bool success) { answers.push_back(success); };
  // Made before sign-in, so it answers false, yet it is still entered in the call record.
  service().reportScore(500, "board", record);
  ASSERT_TRUE(signIn());
  service().reportScore(700, "board", record);
  service().reportProgress("first_catch", 100.0, record);
  service().showLeaderboardUI();
  engine::Runtime::step(0.1f);
  // Answers come in the order of the calls, and showing the leaderboard adds none.
  EXPECT_EQ(answers, (std::vector<bool>{false, true, true}));
  // Progress is recorded with six decimals, the score as a whole number.
  EXPECT_EQ(service().calls(), (std::vector<std::string>{"score board 500", "signIn", "score board 700",
                                                         "progress first_catch 100.000000", "leaderboardUI"}));
}

TEST_F(SavedGamesTest, TwoDataFoldersShareOneStorageFolder) {
  // The storage lies outside both data folders, so the second run can find the game only through
  // the storage setting.
  testing_support::TempDir storage;
  testing_support::TempDir other;
  SavedGames::setStorageFolder(storage.path());
  SavedGames::setAccount(engine::SavedGamesAccount{"A1", "Player", ""});
  ASSERT_TRUE(signIn());
  ASSERT_EQ(commit(open().second, {5, 6}, 1), SavedGameRequestStatus::Success);

  engine::Runtime::reset();
  // Dropping the direct setting leaves the command line as the only way to reach the shared
  // folder.
  SavedGames::setStorageFolder(std::nullopt);
  engine::DataFolder::setPath(other.path());
  // The data folder option and its value belong to another part of the program and must be passed
  // over here.
  const char* argv[] = {"harbour", "--data-dir", "x", "--saved-games-dir", storage.path().c_str()};
  SavedGames::applyOptions(5, argv);
  ASSERT_TRUE(signIn());
  EXPECT_EQ(read(open().second).second, (Bytes{5, 6}));
}

}  // namespace
