#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <string>

#include "engine/assets/Files.h"
#include "engine/services/TamperResistantClock.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/GameDatabaseManager.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/field/StallDB.h"
#include "game/data/records/player/OfflineRewardDB.h"
#include "game/data/records/player/UserDB.h"
#include "game/data/services/GameManager.h"
#include "tests/app/AppFixture.h"

namespace app_test {
namespace {

class PersistenceTest : public AppTest {
 protected:
  // Frames until the start-up has read the records.
  bool runUntilRecords() {
    return runUntil([] { return GameDatabaseManager::isInstantiated() && DBHelper::get<OfflineRewardDB>(); });
  }
  static double secondsAway() {
    const OfflineRewardDB* offline = DBHelper::get<OfflineRewardDB>();
    if (!offline || !offline->lastOfflineTime) return -1.0;
    return (engine::TamperResistantClock::now() - *offline->lastOfflineTime).totalSeconds();
  }
  // A stall that sells, without which no offline reward is due.
  static void openStall() {
    StallDB* stalls = DBHelper::get<StallDB>();
    stalls->add(301);
    stalls->get(301)->activated = true;
  }
  // The time factor of the offline reward: whole half-minutes away.
  static long halfMinutes(double seconds) { return static_cast<long>(std::trunc(seconds / 60.0 * 0.5)); }
};

TEST_F(PersistenceTest, AQuitAndARestartAfterMinutesOfPlayKeepEveryRecord) {
  start();
  ASSERT_TRUE(runUntilHarbour());
  // What a player's minutes change: a record that saves itself, and two that wait for the
  // next full save.
  DBHelper::get<UserDB>()->increaseGem(25);
  DBHelper::get<CorePlayDB>()->getPlayData()->increaseGold(BigInteger(123456));
  DBHelper::get<StallDB>()->add(301);
  frames(3 * 60 * 10, 0.1f);
  auto atQuit = recordsInMemory();
  const engine::DateTime quitTime = engine::TamperResistantClock::now();
  quit();
  EXPECT_EQ(recordsOnDisk().size(), 18u);

  restart();
  ASSERT_TRUE(runUntilRecords());
  auto restarted = recordsInMemory();
  ASSERT_EQ(restarted.size(), 18u);
  for (const auto& [name, json] : atQuit) {
    if (name == "OfflineReward") continue;
    EXPECT_EQ(restarted[name], json) << name;
  }
  const OfflineRewardDB* offline = DBHelper::get<OfflineRewardDB>();
  ASSERT_TRUE(offline->lastOfflineTime);
  EXPECT_EQ(*offline->lastOfflineTime, quitTime) << "the quit stamps the time as a background does";
}

struct AwayCase {
  const char* name;
  std::function<void(engine::ManualClockSource&)> away;
  bool fullTen;  // the whole ten minutes count; otherwise at most they do
};

constexpr std::int64_t kHour = 3600 * kSecond;
constexpr std::int64_t kTenMinutes = 600 * kSecond;

TEST_F(PersistenceTest, TheOfflineTimeAcrossARestartNeverExceedsTheTimeReallyAway) {
  const AwayCase cases[] = {
      {"ten minutes, the device clock unchanged", [](engine::ManualClockSource& c) { c.advance(kTenMinutes); },
       true},
      {"ten minutes, the device clock set back two hours",
       [](engine::ManualClockSource& c) {
         c.advance(kTenMinutes);
         c.setWallTicks(c.wallTicks() - 2 * kHour);
       },
       true},
      {"ten minutes, the device clock set forward five hours",
       [](engine::ManualClockSource& c) {
         c.advance(kTenMinutes);
         c.setWallTicks(c.wallTicks() + 5 * kHour);
       },
       true},
      {"ten minutes with a reboot, the device clock set back",
       [](engine::ManualClockSource& c) {
         c.reboot(kTenMinutes);
         c.setWallTicks(c.wallTicks() - 2 * kHour);
       },
       false},
  };
  for (const AwayCase& c : cases) {
    SCOPED_TRACE(c.name);
    emptyDataFolder();
    start();
    ASSERT_TRUE(runUntilHarbour());
    quit();
    c.away(clock);
    start();  // a fresh engine: its real time starts at 0
    ASSERT_TRUE(runUntilRecords());
    const double startUp = realTime();  // the clock moved with the frames
    const double away = secondsAway();
    EXPECT_LE(away, 600.0 + startUp + 1e-6);
    EXPECT_LE(halfMinutes(away), halfMinutes(600.0));
    if (c.fullTen) {
      EXPECT_GE(away, 600.0);
    }
    quit();
  }
}

struct RestartCase {
  const char* name;
  std::int64_t closedFor;  // between the first quit and the start that follows it
  bool rewardDue;          // that start finds a reward due, left unclaimed
};

// Quit with a stall running, start again, play two hours, quit, come back ten minutes later:
// the last start pays the ten minutes, or, where the earlier reward was due and left
// unclaimed, everything since its stamp; never the two hours played in between.
TEST_F(PersistenceTest, TheOfflineTimeAtAStartNeverCountsMinutesThatWerePlayed) {
  const RestartCase cases[] = {
      {"closed for less than the least time", 290 * kSecond, false},
      {"closed for an hour", kHour, true},
  };
  for (const RestartCase& c : cases) {
    SCOPED_TRACE(c.name);
    emptyDataFolder();
    start();
    ASSERT_TRUE(runUntilHarbour());
    openStall();
    quit();

    clock.advance(c.closedFor);
    start();
    ASSERT_TRUE(runUntilHarbour());
    const OfflineRewardDB* offline = DBHelper::get<OfflineRewardDB>();
    EXPECT_EQ(offline->lastOfflineTime.has_value(), c.rewardDue);

    clock.advance(2 * kHour);  // the player's two hours
    frames(2);
    quit();

    clock.advance(kTenMinutes);
    start();
    ASSERT_TRUE(runUntilRecords());
    const double away = secondsAway();
    if (c.rewardDue) {
      EXPECT_GE(away, static_cast<double>(c.closedFor + 2 * kHour + kTenMinutes) / kSecond);
    } else {
      EXPECT_GE(away, 600.0);
      EXPECT_LE(away, 600.0 + realTime() + 1e-6);
    }
    quit();
  }
}

TEST_F(PersistenceTest, TwoBackgroundsWithoutAClaimKeepTheFirstStamp) {
  start();
  ASSERT_TRUE(runUntilHarbour());
  openStall();
  app().background();
  const engine::DateTime first = *DBHelper::get<OfflineRewardDB>()->lastOfflineTime;
  clock.advance(kHour);
  app().foreground();
  frames(2);
  clock.advance(kTenMinutes);
  app().background();
  ASSERT_TRUE(DBHelper::get<OfflineRewardDB>()->lastOfflineTime);
  EXPECT_EQ(*DBHelper::get<OfflineRewardDB>()->lastOfflineTime, first);
  app().foreground();
  quit();
}

void write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

TEST_F(PersistenceTest, GarbageFilesAtStartAreKeptAsideAndLoggedAndTheHarbourStillStarts) {
  write(dataFile("UserDB.sav"), "not a save");
  write(dataFile("PlayerPrefs.json"), "{\"Language\": ");
  write(dataFile("ClockState.json"), "{\"bootId\": 7");
  start();
  ASSERT_TRUE(runUntilHarbour());
  EXPECT_EQ(engine::Files::readAll(dataFile("UserDB.sav.bad")), "not a save");
  EXPECT_EQ(engine::Files::readAll(dataFile("PlayerPrefs.json.bad")), "{\"Language\": ");
  EXPECT_TRUE(log->contains(engine::LogType::Error, "Record User")) << log->text();
  EXPECT_TRUE(log->contains(engine::LogType::Warning, "UserDB.sav.bad")) << log->text();
  EXPECT_TRUE(log->contains(engine::LogType::Error, "PlayerPrefs.json")) << log->text();
  EXPECT_TRUE(log->contains(engine::LogType::Warning, "ClockState.json")) << log->text();
  EXPECT_EQ(DBHelper::get<UserDB>()->gem(), 0) << "a fresh user record";
  quit();
  EXPECT_EQ(recordsOnDisk().size(), 18u) << "every record written again, the damaged copy kept";
  EXPECT_EQ(engine::Files::readAll(dataFile("UserDB.sav.bad")), "not a save");
}

}  // namespace
}  // namespace app_test
