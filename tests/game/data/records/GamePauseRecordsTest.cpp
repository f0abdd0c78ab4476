/*
 * Drives the application's pause, return and quit signals through GameManager and checks what the
 * installed GamePauseRecords does to the records, the save files and the tamper resistant clock.
 * Going to the background stamps the offline time and saves the records; a return keeps or clears
 * the stamp and writes no file; quitting saves as a background does. The fixture's clock moves by
 * hand, so stamps can be compared as exact seconds.
 */
#include "game/data/records/GamePauseRecords.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/objects/Object.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/TamperResistantClock.h"
#include "game/data/records/field/StallDB.h"
#include "game/data/records/player/OfflineRewardDB.h"
#include "game/data/records/player/UserDB.h"
#include "game/data/services/GameManager.h"
#include "tests/game/data/RecordsFixture.h"

namespace records_test {
namespace {

// GameManager's pause handling with the game's records behind it. The fixture's Config:
// MinOfflineRewardTime 300 s.
class GamePauseRecordsTest : public RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    // The port is installed and the records are loaded before a test sends its first pause, as the
    // pause handling works on both.
    PauseRecords::install(&GamePauseRecords::shared());
    manager().loadOrCreate();
    // Called for its effect: the manager has to exist for the pause signals to be handled.
    GameManager::instance();
  }
  void TearDown() override {
    PauseRecords::install(nullptr);
    // A test may end with the clock still paused, as the quitting one does, and that state would
    // carry over into the next test.
    engine::TamperResistantClock::resume();
    RecordsTest::TearDown();
  }

  OfflineRewardDB& offline() { return db<OfflineRewardDB>(eDB::OfflineReward); }
  void removeFiles() {
    for (const auto& entry : enumEntries(eDB{})) std::filesystem::remove(savePath(entry.value));
  }
  // A first install again: no files, fresh records.
  void freshRecords() {
    removeFiles();
    restart().loadOrCreate();
  }
  // Seconds from the test's start to the stamp; none without one.
  std::optional<double> stampSeconds() {
    if (!offline().lastOfflineTime) return std::nullopt;
    return (*offline().lastOfflineTime - m_start).totalSeconds();
  }

  engine::RuntimeScope scope;
  // The zero point for stampSeconds(); it must be set before stamps are compared.
  engine::DateTime m_start;
};

struct StampCase {
  const char* name;
  // 'S' activates a stall, 'B' goes to the background, 'R' returns, a digit waits that many
  // hundred seconds.
  const char* steps;
  // Expected seconds from the start of the case to the stamp, or nullopt when no stamp may remain.
  std::optional<double> stamp;
};

// Example: "SB1R2B" stamps at 0 s, returns at 100 s, which is under the 300 s minimum and clears
// the stamp, then stamps anew at 300 s. In "SB4R1B" the return comes after 400 s, so the stamp of
// 0 s survives the second background.
TEST_F(GamePauseRecordsTest, TheStampIsTheFirstBackgroundsAndStaysOnReturnOnlyWhileARewardIsDue) {
  const StampCase cases[] = {
      {"a second background keeps the first stamp", "SB4R1B", 0.0},
      {"a return with a reward due keeps it", "SB4R", 0.0},
      {"a return sooner than the minimum clears it", "SB1R", std::nullopt},
      {"a return without an activated stall clears it", "B4R", std::nullopt},
      {"a later background after a cleared stamp stamps anew", "SB1R2B", 300.0},
  };
  for (const StampCase& c : cases) {
    SCOPED_TRACE(c.name);
    freshRecords();
    m_start = now();
    for (const char* step = c.steps; *step; ++step) {
      switch (*step) {
        case 'S':
          db<StallDB>(eDB::Stall).add(301);
          db<StallDB>(eDB::Stall).get(301)->activated = true;
          break;
        case 'B':
          engine::Application::setPaused(true);
          break;
        case 'R':
          engine::Application::setPaused(false);
          break;
        default:
          advanceClock(100.0 * (*step - '0'));
      }
    }
    EXPECT_EQ(stampSeconds(), c.stamp);
    // Cases ending in 'B' leave the application paused; the next one has to start in the
    // foreground.
    engine::Application::setPaused(false);
  }
}

TEST_F(GamePauseRecordsTest, GoingToTheBackgroundSavesEveryRecordAndTellsTheClock) {
  db<UserDB>(eDB::User).setNoAds(true);  // saved at once: the only file so far
  EXPECT_TRUE(fileBytes()["Stall"].empty());
  engine::Application::setPaused(true);
  EXPECT_TRUE(engine::TamperResistantClock::isPaused());
  for (const auto& [name, bytes] : fileBytes()) EXPECT_FALSE(bytes.empty()) << name;

  const auto saved = fileBytes();
  // An unsaved change in memory: had the return saved, the stall file would now differ from the
  // copy taken above.
  db<StallDB>(eDB::Stall).add(302);
  engine::Application::setPaused(false);
  EXPECT_FALSE(engine::TamperResistantClock::isPaused());
  EXPECT_EQ(fileBytes(), saved) << "a return saves nothing";
}

TEST_F(GamePauseRecordsTest, QuittingSavesAsGoingToTheBackgroundDoes) {
  db<StallDB>(eDB::Stall).add(301);
  m_start = now();
  engine::Application::setPaused(true);
  const auto afterBackground = fileBytes();
  engine::Application::setPaused(false);
  removeFiles();
  // With the stamp gone, quitting has to set it again. The test clock has not moved since the
  // background, so the new stamp is equal and the files can be compared byte for byte.
  offline().lastOfflineTime.reset();

  engine::Runtime::shutdown();
  EXPECT_TRUE(engine::TamperResistantClock::isPaused());
  EXPECT_EQ(fileBytes(), afterBackground);
}

TEST_F(GamePauseRecordsTest, NothingIsStampedOrWrittenBeforeTheRecordManagerExists) {
  removeFiles();
  // Destroyed at once, so the pause that follows already finds no record manager.
  engine::Object::destroyImmediate(GameDatabaseManager::instance()->gameObject());
  engine::Application::setPaused(true);
  EXPECT_TRUE(engine::TamperResistantClock::isPaused()) << "the clock still hears of it";
  engine::Application::setPaused(false);
  engine::Runtime::shutdown();
  EXPECT_FALSE(GameDatabaseManager::isInstantiated()) << "not made by the pause handling";
  for (const auto& [name, bytes] : fileBytes()) EXPECT_TRUE(bytes.empty()) << name;
}

}  // namespace
}  // namespace records_test
