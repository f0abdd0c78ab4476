/*
 * Sends a running harbour through the LoadData scene and back into play, and checks what becomes
 * of the records in memory and on disk. A plain reload saves them and reads them back, while a
 * cloud load puts a given copy in their place. A failed save, a refused copy or missing reload
 * data must leave the progress in memory as it was. SetUp deletes the user's save file, so its
 * return marks the moment a test's reload has written the records.
 */
#include "app/scenes/SceneHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/scenes/GameLoadSceneData.h"
#include "engine/assets/FileSystem.h"
#include "engine/base/TimeSpan.h"
#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"
#include "engine/services/TamperResistantClock.h"
#include "game/data/loading/GameUILoadingManager.h"
#include "game/data/loading/UILoadingScene.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/GameDatabaseManager.h"
#include "game/data/records/player/UserDB.h"
#include "game/data/services/GameManager.h"
#include "game/data/services/GameSceneManager.h"
#include "game/data/timers/GameScheduleManager.h"
#include "tests/app/AppFixture.h"
#include "tests/engine/assets/FaultyFileSystem.h"

namespace app_test {
namespace {

// A harbour running on records that are all on disk, with 7 more gems in memory than there.
class ReloadTest : public AppTest {
 protected:
  // The harbour is reached twice: the first run and its quit() leave a full set of records on
  // disk, and the second run starts from them.
  void SetUp() override {
    AppTest::SetUp();
    start();
    ASSERT_TRUE(runUntilHarbour());
    quit();
    start();
    ASSERT_TRUE(runUntilHarbour());
    frames(8);
    m_gemOnDisk = gemOnDisk();
    DBHelper::get<UserDB>()->increaseGem(7);  // saved at once
    // The increase has just written this file. Without it the 7 gems exist in memory only, and a
    // file found later must come from a new save.
    std::filesystem::remove(dataFile("UserDB.sav"));
  }

  // Starts a reload and runs until the harbour runs again after it.
  bool reloadUntilPlayAgain(eLoadData type, std::vector<std::uint8_t> data = {}) {
    const std::vector<std::string> before = scenes();
    // The list of scenes also holds earlier reloads, so a new one is told by the count going up
    // and not by the name being there.
    const auto reloads = std::count(before.begin(), before.end(), "LoadData");
    SceneHelper::loadLoadDataScene(type, std::move(data));
    return runUntil([&] {
      const std::vector<std::string> entered = scenes();
      // Until LoadData has been entered again, the harbour that is still running would pass the
      // checks below as the one after the reload.
      if (std::count(entered.begin(), entered.end(), "LoadData") == reloads) return false;
      // The field scene is entered before play is ready, so the core game must exist and the last
      // loading screen must be gone as well.
      return entered.back() == "CoreField_01" && GameManager::instance()->coreGame() &&
             GameUILoadingManager::instance()->loadingCount() == 0;
    });
  }
  static int gem() { return DBHelper::get<UserDB>()->gem(); }
  std::optional<int> gemOnDisk() {
    auto records = recordsOnDisk();
    // A missing record gives an empty value and not 0, so it cannot be taken for a player without
    // gems.
    if (!records.contains("User")) return std::nullopt;
    return records["User"]["gem"].get<int>();
  }

  std::optional<int> m_gemOnDisk;
};

TEST_F(ReloadTest, TheReloadLeavesPlayBehindItsScreenAndTouchesTheRecordsOnlyOnceTheScreenHasGone) {
  int fired = 0;
  // A timer that belongs to the present play. The frames run at the end of the test would give it
  // time to fire if the reload had left it in place.
  GameScheduleManager::instance()->Add(engine::TamperResistantClock::now(), engine::TimeSpan::fromSeconds(30),
                                       [&](std::int32_t) { ++fired; }, nullptr, true, false);
  frames(2);
  const int expected = gem();

  SceneHelper::loadLoadDataScene(eLoadData::Reload);
  // Looked up without running a frame, so the screen must be up as soon as the call returns. The
  // Ref is tested again in the polling, as the screen goes away during the reload.
  engine::Ref<UILoadingScene> screen = engine::Object::findObjectOfType<UILoadingScene>();
  ASSERT_TRUE(screen);
  // Starts with the first value and takes on changes only, so many frames at the same progress
  // still give the short list 0, 0.5, 1.
  std::vector<float> progress{screen->progress()};
  bool modeNoneAtLoadData = false;
  bool noTimersAtLoadData = false;
  double screenGoneAt = -1.0;
  double savedAt = -1.0;
  ASSERT_TRUE(runUntil([&] {
    if (screen && screen->progress() != progress.back()) progress.push_back(screen->progress());
    const std::vector<std::string> entered = scenes();
    const bool inLoadData = !entered.empty() && entered.back() == "LoadData";
    // The two flags are read anew on each poll until the loading screen has gone, so they end up
    // with the state at that moment.
    if (inLoadData && screenGoneAt < 0.0) {
      modeNoneAtLoadData = GameManager::instance()->mode() == GameManager::eMode::None &&
                           !GameManager::instance()->coreGame();
      noTimersAtLoadData = GameScheduleManager::instance()->scheduleCount() == 0;
      if (GameUILoadingManager::instance()->loadingCount() == 0) screenGoneAt = realTime();
    }
    // SetUp removed the file, so its first appearance is the reload's save. If it came while the
    // screen was up, the run would end with screenGoneAt still at -1 and the check below would
    // fail.
    if (savedAt < 0.0 && std::filesystem::exists(dataFile("UserDB.sav"))) savedAt = realTime();
    return savedAt >= 0.0;
  }));
  EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.5f, 1.0f}));
  EXPECT_TRUE(modeNoneAtLoadData) << "the harbour goes before LoadData is entered";
  EXPECT_TRUE(noTimersAtLoadData);
  ASSERT_GE(screenGoneAt, 0.0) << "the records were touched while the screen was up";
  // The save follows half a second after the screen has gone. The 1e-6 absorbs rounding in the
  // summed times, and the two frames in the upper bound allow for looking only once per frame.
  EXPECT_GE(savedAt - screenGoneAt, 0.5 - 1e-6);
  EXPECT_LE(savedAt - screenGoneAt, 0.5 + 2 * kFrame);

  ASSERT_TRUE(runUntil([this] { return scenes().back() == "CoreField_01"; }));
  EXPECT_EQ(gem(), expected) << "saved, then read back";
  EXPECT_EQ(gemOnDisk(), expected);
  frames(32 * 40);
  EXPECT_EQ(fired, 0) << "the timer of the last play was disposed";
}

TEST_F(ReloadTest, AReloadWhoseSaveFailsReadsNothingBackAndStillReturnsToPlay) {
  const int inMemory = gem();
  testing_support::FaultyFileSystem faulty(testing_support::FaultyFileSystem::Fault::Rename);
  {
    // The faults last for this block only. The faulty file system is declared outside it because
    // it has to outlive the scope that uses it.
    engine::ScopedFileSystem failing(faulty);
    ASSERT_TRUE(reloadUntilPlayAgain(eLoadData::Reload));
  }
  EXPECT_EQ(gem(), inMemory) << "the older file did not replace the progress in memory";
  // The file SetUp removed has not come back, which shows that the save really failed.
  EXPECT_FALSE(std::filesystem::exists(dataFile("UserDB.sav")));
  EXPECT_TRUE(log->contains(engine::LogType::Error, "no record is read back")) << log->text();
}

// blob is run when its case comes up, since a valid copy has to be made from the records of the
// running harbour. It sets expectedGem to the amount held in the copy.
struct CloudCase {
  const char* name;
  std::function<std::vector<std::uint8_t>(int& expectedGem)> blob;
  bool applied;
};

TEST_F(ReloadTest, ACloudLoadPutsAValidCopyInPlaceAndOtherwiseChangesNothing) {
  const CloudCase cases[] = {
      {"an empty copy", [](int&) { return std::vector<std::uint8_t>{}; }, false},
      {"a copy the records refuse",
       [](int&) {
         const std::string garbage = "not a cloud copy";
         return std::vector<std::uint8_t>(garbage.begin(), garbage.end());
       },
       false},
      {"a valid copy",
       [](int& expectedGem) {
         UserDB* user = DBHelper::get<UserDB>();
         // With 50 gems, for example, the copy is taken at 150 and memory then goes back to 50. A
         // count of 150 after the load can therefore only come from the copy.
         user->increaseGem(100);
         expectedGem = user->gem();
         std::vector<std::uint8_t> copy = *GameDatabaseManager::instance()->getCloudData();
         user->decreaseGem(100);
         return copy;
       },
       true},
  };
  for (const CloudCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The log runs on over all cases, so refusals are counted from here.
    const std::size_t refusals = log->count(engine::LogType::Error, "refused");
    int expectedGem = gem();
    const int before = gem();
    std::vector<std::uint8_t> blob = c.blob(expectedGem);
    // Has to come after blob(), because changing the gems in there writes the file again.
    std::filesystem::remove(dataFile("UserDB.sav"));
    ASSERT_TRUE(reloadUntilPlayAgain(eLoadData::Cloud, blob));
    EXPECT_EQ(gem(), c.applied ? expectedGem : before);
    EXPECT_EQ(std::filesystem::exists(dataFile("UserDB.sav")), c.applied) << "written only by a copy put in place";
    // Only the garbage copy adds an error. The empty one changes nothing either but is not
    // reported as refused, and the valid one is applied.
    EXPECT_EQ(log->count(engine::LogType::Error, "refused"), refusals + (!c.applied && !blob.empty() ? 1 : 0))
        << log->text();
  }
}

// The reload goes on to "Play" whatever befalls its step with the records.
TEST_F(ReloadTest, ALoadDataSceneEnteredWithoutItsReloadDataStillReturnsToPlay) {
  const int inMemory = gem();
  // Goes straight to the scene manager with ordinary game load data, passing by the helper that
  // would attach the reload data.
  GameSceneManager::instance()->loadScene("LoadData", std::make_shared<GameLoadSceneData>());
  ASSERT_TRUE(runUntil([this] {
    const std::vector<std::string> entered = scenes();
    // The field scene was already the last one before the switch, so LoadData must also be in the
    // list to show that the trip took place.
    return std::find(entered.begin(), entered.end(), "LoadData") != entered.end() &&
           entered.back() == "CoreField_01" && GameManager::instance()->coreGame();
  }));
  EXPECT_TRUE(log->contains(engine::LogType::Error, "carried no reload data")) << log->text();
  EXPECT_EQ(gem(), inMemory);
}

}  // namespace
}  // namespace app_test
