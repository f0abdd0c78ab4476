/*
 * Exercises the loading of the game's data tables and the lookups by table key. loadStringTable()
 * brings in String and Language synchronously; initialize() then issues the remaining requests on
 * a host component, and the tests step frames until the done callback fires. Tests of the loading
 * itself use a local manager and a private copy of the fixture folder, so missing or broken tables
 * do not reach the shared fixtures. The resource path test uses the singleton filled by
 * fixture_tables.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/MonoBehaviour.h"
#include "game/data/tables/ConfigHelper.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/LanguageTable.h"
#include "game/data/tables/ResourceTable.h"
#include "game/data/tables/StallTable.h"
#include "game/data/tables/StringTable.h"
#include "tests/game/data/FixtureTables.h"
#include "tests/support/TempDir.h"

namespace {

using engine::LogType;
using fixture_tables::runFramesUntil;

// The component whose routine runs the asynchronous load, as the scene manager is in the game.
struct LoadHost : engine::MonoBehaviour {};

// Creates a new game object with its component on each call, so two loads never share a host.
LoadHost& loadHost() { return *engine::GameObject::create("TableLoadHost")->addComponent<LoadHost>(); }

// A copy of the fixture folder that a test may change.
class FixtureCopy {
 public:
  // The whole folder is copied before the root is moved, so a test that replaces one table still
  // finds the others.
  FixtureCopy() {
    std::filesystem::copy(testing_support::fixturesDir(), dir.path(), std::filesystem::copy_options::recursive);
    engine::Resources::setAssetsRoot(dir.path());
  }
  // This body runs before the member dir is destroyed, so the assets root has left the temporary
  // folder by then. It goes to the shared fixtures, not to whichever root was set before.
  ~FixtureCopy() { engine::Resources::setAssetsRoot(testing_support::fixturesDir()); }

  // Replaces the table's whole file: "Fish" becomes Table/FishTable.json. It has to be called
  // before the load that should see the change.
  void put(const std::string& table, const std::string& json) {
    std::ofstream(dir.path() / "Table" / (table + "Table.json"), std::ios::trunc) << json;
  }
  void remove(const std::string& table) { std::filesystem::remove(dir.path() / "Table" / (table + "Table.json")); }

  testing_support::TempDir dir;
};

// The registration callback reports plain ints; turning them into eTable lets the order be
// compared with named keys.
std::vector<eTable> keysOf(const std::vector<int>& keys) {
  std::vector<eTable> tables;
  for (int key : keys) tables.push_back(static_cast<eTable>(key));
  return tables;
}

TEST(GameTableManager, CatalogueHasThe36TablesWithTheirAssetPaths) {
  const auto& catalogue = GameTableManager::catalogue();
  ASSERT_EQ(catalogue.size(), 36u);
  EXPECT_EQ(catalogue.front().key, eTable::Config);
  EXPECT_EQ(catalogue.back().key, eTable::Booster);
  // The number 29 is a gap in the table keys, and other lookups rely on it as a key that is never
  // registered.
  for (const auto& entry : catalogue) EXPECT_NE(static_cast<int>(entry.key), 29);
  EXPECT_EQ(GameTableManager::assetPath(eTable::Stall), "Table/StallTable");
  EXPECT_EQ(GameTableManager::assetPath(eTable::FishingSpotUpgrade), "Table/FishingSpotUpgradeTable");
  EXPECT_EQ(GameTableManager::assetPath(eTable::AdsId), "Table/AdsIdTable");
}

// Follows one start-up from an empty manager to the finished load. The registration order is
// compared in full, so adding or moving a table means changing the list below as well.
TEST(GameTableManager, StartUpLoadRegistersAllTablesInOrderAndReportsDoneOnceAfterTheLast) {
  FixtureCopy fixture;
  engine::LogCapture log;
  GameTableManager tables;
  std::vector<int> registered;
  int doneCalls = 0;
  int tablesAtDone = 0;

  EXPECT_FALSE(tables.isStringLoaded());
  // Asking for a table that is not registered yet throws; it does not answer null.
  EXPECT_THROW(tables.getTable<StringTable>(eTable::String), Tamlib::TableKeyNotFound);
  tables.loadStringTable();
  EXPECT_TRUE(tables.isStringLoaded());
  EXPECT_NE(tables.getRow<StringRow>(eTable::String, 13), nullptr);
  // The same applies to a row: the missing table is reported by an exception before any row is
  // looked up.
  EXPECT_THROW(tables.getRow<StallRow>(eTable::Stall, 301), Tamlib::TableKeyNotFound)
      << "only String and Language are in before the start-up step";

  // The callbacks capture locals by reference, so the test must not return while the load is still
  // running.
  tables.initialize(loadHost(), [&registered](int key) { registered.push_back(key); },
                    [&] {
                      ++doneCalls;
                      tablesAtDone = tables.tableCount();
                    });
  EXPECT_EQ(doneCalls, 0) << "requests are issued; none is complete in the issuing frame";
  EXPECT_FALSE(tables.isLoaded());

  // The limit of 100 frames keeps a stalled load from hanging the test; the count of done calls is
  // checked right after.
  int frames = runFramesUntil([&] { return doneCalls > 0; }, 100);
  EXPECT_EQ(doneCalls, 1);
  // 36 tables less String and Language, which are in already, leaves 34 requests and so at least
  // 34 frames.
  EXPECT_GE(frames, 34) << "one request completes per frame";
  // The count was taken inside the done callback, which shows that the last table is registered
  // before done is reported, not just soon afterwards.
  EXPECT_EQ(tablesAtDone, 36);
  EXPECT_TRUE(tables.isLoaded());
  EXPECT_EQ(keysOf(registered), (std::vector<eTable>{eTable::Config,
                                                     eTable::Field,
                                                     eTable::Dock,
                                                     eTable::Delivery,
                                                     eTable::DeliveryLevels,
                                                     eTable::DeliveryUpgrade,
                                                     eTable::Stall,
                                                     eTable::StallLevels,
                                                     eTable::StallUpgrade,
                                                     eTable::FishingSpot,
                                                     eTable::FishingSpotLevels,
                                                     eTable::FishingSpotUpgrade,
                                                     eTable::Deco,
                                                     eTable::DecoAbility,
                                                     eTable::Manager,
                                                     eTable::ManagerAbility,
                                                     eTable::ManagerBox,
                                                     eTable::Prestige,
                                                     eTable::Shop,
                                                     eTable::Goods,
                                                     eTable::Reward,
                                                     eTable::RewardPackage,
                                                     eTable::Resource,
                                                     eTable::AdsId,
                                                     eTable::AdsSystem,
                                                     eTable::ObjectPool,
                                                     eTable::CutScene,
                                                     eTable::Attendance,
                                                     eTable::Fish,
                                                     eTable::QuestType,
                                                     eTable::LinearQuest,
                                                     eTable::DecoLevels,
                                                     eTable::Tutorial,
                                                     eTable::Booster}));
  for (const auto& entry : GameTableManager::catalogue()) {
    // Looked up through the common base ITable, so one loop can cover tables with different row
    // classes.
    EXPECT_GT(tables.getTable<Tamlib::ITable>(entry.key)->rowCount(), 0) << entry.path;
  }
  EXPECT_EQ(log.count(LogType::Error), 0u) << log.text();

  // The condition is never true, so these are three extra frames in which a second done call would
  // show up.
  runFramesUntil([] { return false; }, 3);
  EXPECT_EQ(doneCalls, 1) << "the done callback runs once";
}

TEST(GameTableManager, TablesThatAreMissingEmptyOrBrokenAreNamedWhenTheLoadEnds) {
  FixtureCopy fixture;
  // The cases end in different ways. A missing file (CutScene) or a row with the key payTyp
  // (Goods) leaves the table empty, and "[]" gives a table without rows. A duplicate id (Reward,
  // Booster) or a duplicate quest type under distinct ids (QuestType) keeps the table from being
  // loaded.
  fixture.remove("CutScene");
  fixture.put("Fish", "[]");
  fixture.put("Reward", R"([{"id":1,"rewardType":"Gold"},{"id":1,"rewardType":"Gem"}])");
  fixture.put("Goods", R"([{"id":1,"payTyp":"Gem"}])");
  fixture.put("QuestType", R"([{"id":1,"questType":"GoldGet"},{"id":2,"questType":"GoldGet"}])");
  // Booster is the last table of the start-up order, so its failure tests that done is still
  // reported when nothing follows it.
  fixture.put("Booster", R"([{"id":1,"type":"Gold"},{"id":1,"type":"Car"}])");
  engine::LogCapture log;
  GameTableManager tables;
  int doneCalls = 0;
  tables.loadStringTable();
  // The registration callback is optional, and null is accepted in its place.
  tables.initialize(loadHost(), nullptr, [&doneCalls] { ++doneCalls; });
  runFramesUntil([&] { return doneCalls > 0; }, 100);

  EXPECT_EQ(doneCalls, 1) << "start-up goes on, also when the last table fails";
  EXPECT_TRUE(log.contains(LogType::Error, "Table CutScene (Table/CutSceneTable) is left empty")) << log.text();
  EXPECT_TRUE(log.contains(LogType::Error, "Table Fish (Table/FishTable) has no rows")) << log.text();
  EXPECT_TRUE(log.contains(LogType::Error, "Table Goods (Table/GoodsTable) is left empty")) << log.text();
  EXPECT_TRUE(log.contains(LogType::Error, "Table Reward (Table/RewardTable) is not loaded")) << log.text();
  EXPECT_TRUE(log.contains(LogType::Error, "Table QuestType (Table/QuestTypeTable) is not loaded")) << log.text();
  EXPECT_TRUE(log.contains(LogType::Error, "two rows for the quest type GoldGet")) << log.text();
  EXPECT_TRUE(log.contains(LogType::Error, "Table Booster (Table/BoosterTable) is not loaded")) << log.text();
  // The space after Stall is needed: without it the text would also match messages about
  // StallLevels or StallUpgrade.
  EXPECT_FALSE(log.contains(LogType::Error, "Table Stall ")) << log.text();
  try {
    // Reward was rejected as a whole, so its row 1 is not found as null; the lookup throws as for
    // a table that was never requested.
    tables.getRow<Tamlib::TableRow>(eTable::Reward, 1);
    FAIL() << "an unregistered table throws";
  } catch (const Tamlib::TableKeyNotFound& error) {
    // The message gives the table key as a number, and 23 is the value of eTable::Reward.
    EXPECT_STREQ(error.what(), "Failed getTable(), 23 is not found");
  }
}

TEST(GameTableManager, DuplicateLanguageFailsTheStringLoadNamingTheLanguage) {
  FixtureCopy fixture;
  // The ids differ, so the clash lies in the language alone: En appears in rows 2 and 3, and the
  // error names the later one.
  fixture.put("Language", R"([{"id":1,"languageType":"Kr","stringIndex":0},
                              {"id":2,"languageType":"En","stringIndex":1},
                              {"id":3,"languageType":"En","stringIndex":2}])");
  engine::LogCapture log;
  GameTableManager tables;
  // Unlike the tables loaded by initialize(), a broken Language table stops its caller with an
  // exception.
  EXPECT_THROW(tables.loadStringTable(), std::invalid_argument);
  EXPECT_FALSE(tables.isStringLoaded());
  // String is registered before Language is read and stays registered after the failure, so
  // isStringLoaded() needs both tables to be in.
  EXPECT_TRUE(tables.isRegistered(eTable::String));
  EXPECT_FALSE(tables.isRegistered(eTable::Language));
  EXPECT_TRUE(log.contains(LogType::Error, "two rows for the language En (row 3)")) << log.text();
}

TEST(GameTableManager, ResourcePathsJoinFolderAndFileName) {
  fixture_tables::loadFixtureTables();
  // Capturing starts after the fixture load, so messages from that load do not disturb the counts
  // below.
  engine::LogCapture log;
  GameTableManager& tables = *GameTableManager::instance();
  EXPECT_EQ(tables.getResourceFullPath(2001), "Prefabs/ManagerBox/ManagerBox_01");
  EXPECT_EQ(tables.getResourceFullPath(1001), "Bgm_01") << "an empty folder gives the file name alone";
  EXPECT_EQ(tables.getResourceFileName(2102), "Prestige_02");
  // The row joins its own path in the same way, so callers that already hold a row need not go
  // back through the manager.
  EXPECT_EQ(tables.getRow<ResourceRow>(eTable::Resource, 2101)->fullPath(), "Prefabs/Prestige/Prestige_01");
  EXPECT_EQ(log.count(LogType::Error), 0u);
  // An unknown id answers an empty text. The two getters ask for the same missing row, yet the log
  // holds a single line for it.
  EXPECT_EQ(tables.getResourceFullPath(4242), "");
  EXPECT_EQ(tables.getResourceFileName(4242), "");
  EXPECT_EQ(log.count(LogType::Error, "Table Resource has no row 4242"), 1u) << log.text();
}

}  // namespace
