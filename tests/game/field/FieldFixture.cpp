/*
 * Builds the environment in which the field tests run. Once per process it assembles a temporary
 * assets folder, either the shipped tables or the fixture tables with extra rows, and loads the
 * tables from it. Before each test it resets the runtime, fixes the random seeds, the clock and
 * the time zone, creates the records, canvases and camera, and installs a recorder in place of the
 * screens and services. Calls to the recorder and the events heard by the event recorder go into
 * one shared journal, so a test can check their relative order. Tests load the field scene, drive
 * it by frames or by clock, and read the journal; teardown then undoes the global settings.
 */
#include "tests/game/field/FieldFixture.h"

#include <openssl/rand.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/assets/DataFolder.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/base/Base64.h"
#include "engine/base/FailIf.h"
#include "engine/base/Json.h"
#include "engine/base/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/TamperResistantClock.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/maths/SystemRandom.h"
#include "framework/data/GamePoolManager.h"
#include "game/data/events/CameraEventArgs.h"
#include "game/data/events/EntranceEventArgs.h"
#include "game/data/events/EventKeys.h"
#include "game/data/events/FieldEventArgs.h"
#include "game/data/events/FieldUIEventArgs.h"
#include "game/data/events/TextEventArgs.h"
#include "game/data/events/UIEventArgs.h"
#include "game/data/records/GameDatabaseManager.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/player/TutorialDB.h"
#include "game/data/services/GameManager.h"
#include "game/data/services/GameSceneManager.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/MissingRowLog.h"
#include "game/data/tables/ObjectPoolTable.h"
#include "game/data/timers/GameScheduleManager.h"
#include "game/field/root/CoreGame.h"
#include "game/field/root/FieldTemplates.h"

namespace field_test {

namespace {

// RAND_bytes reports success as 1 and failure as 0 or -1, hence the comparison with 1 and not with
// zero. The count is of raw bytes: 16 of them become 24 characters of Base64, 32 become 44.
std::string randomBase64(std::size_t bytes) {
  std::string raw(bytes, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(bytes)) != 1) {
    throw std::runtime_error("no random bytes");
  }
  return engine::base64Encode(raw);
}

// Binary mode keeps the bytes as they are on every platform. A file that can't be opened gives an
// empty string, so the failure first shows where the text is parsed.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::filesystem::path shippedAssets() { return engine::Resources::builtInAssetsRoot(); }

// The field's overlays and text effects, the shipped rows of those folders, as the ObjectPool
// table of the assets folder (the screens' items are built above the field).
void writeFieldPools(const std::filesystem::path& assets) {
  // The rows are read from the shipped assets, never from the folder being written, so the result
  // doesn't depend on what that folder's table held before.
  engine::json::Value shippedPools = engine::json::parse(readFile(shippedAssets() / "Table" / "ObjectPoolTable.json"));
  engine::json::Value fieldPools = engine::json::Value::array();
  for (const auto& row : shippedPools) {
    const std::string folder = row["path"];
    if (folder == "UI/Field" || folder == "UI/Effect") {
      // These two effects sit in a folder that is otherwise taken whole, so they have to be left
      // out by file name.
      if (row["fileName"] == "UIPointerEffect" || row["fileName"] == "UIPointerEffectLoop") continue;
      fieldPools.push_back(row);
    }
  }
  // Opening the stream empties the old table, and the temporary closes at the end of the
  // statement, so the new text is complete on disk for the next reader. The Table folder must
  // already exist.
  std::ofstream(assets / "Table" / "ObjectPoolTable.json") << fieldPools.dump();
}

// The shipped tables and settings as they are, but for the field's pools of the ObjectPool table.
std::filesystem::path makeShippedAssets() {
  // Static, so the folder outlives this call: the returned path stays in use as the assets root by
  // later suites.
  static testing_support::TempDir assets;
  for (const char* folder : {"Table", "Settings"}) {
    std::filesystem::copy(shippedAssets() / folder, assets.path() / folder,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }
  // Has to follow the copy, which would otherwise overwrite the reduced pool table with the full
  // one.
  writeFieldPools(assets.path());
  return assets.path();
}

// Rewrites the whole table with the new rows at its end. Ids aren't compared with those already
// there, so the caller must pick unused ones.
void appendRows(const std::filesystem::path& table, std::initializer_list<engine::json::Value> rows) {
  engine::json::Value all = engine::json::parse(readFile(table));
  for (const auto& row : rows) all.push_back(row);
  std::ofstream(table) << all.dump();
}

// The production chain's rows, under the ids of the field scene's contents (spot 1, stalls 2
// and 3 with their deliveries) so the tests drive the shipped scene: fish 3 (price 1) and 4
// (price 3) in the dock; spot 1 catches fish 3 with a volume of 1000; stalls 2 and 3 sell
// fish 3 and 4 with a sale volume of 10 (stall 3: 500 from level 2 on); their carts carry 40 at level 1 and 50 at level 2;
// FishingSpotLevels row 10 is a hire level without anglers; manager 1007 and decoration 403
// add 0.25 of every kind, decoration 404 a speed bonus of 4 and a time cut of 0.9; the Gold
// booster multiplies by 2.9 (2 once truncated).
void addChainRows(const std::filesystem::path& tables) {
  using engine::json::Value;
  // Builds one upgrade row for any of the three upgrade tables; owner is the name of the column
  // that ties the row to its content. The default maxLevel of 0 leaves the range open upwards, and
  // a rise of 0.0 keeps the volume flat over that range.
  auto curve = [](const char* owner, int id, int contentId, const char* category, const char* volume, double rise,
                  int minLevel = 1, int maxLevel = 0) {
    return Value{{"id", id}, {owner, contentId}, {"category", category}, {"minLevel", minLevel},
                 {"maxLevel", maxLevel}, {"riseRate", rise}, {"upgradeVolume", volume}};
  };
  // Prices of 1 and 3 differ so that the income from the two fish can be told apart. Prices and
  // volumes are written as text, the rates as numbers.
  appendRows(tables / "FishTable.json", {Value{{"id", 3}, {"nameId", 5003}, {"price", "1"}, {"iconName", "Fish_03"}},
                                         Value{{"id", 4}, {"nameId", 5004}, {"price", "3"}, {"iconName", "Fish_04"}}});
  // The dock rows already exist, so they are edited in place and not appended. Each gets the same
  // four fish, which puts the new fish 3 and 4 beside 1 and 2.
  engine::json::Value docks = engine::json::parse(readFile(tables / "DockTable.json"));
  for (auto& row : docks) row["fishIds"] = Value::array({1, 2, 3, 4});
  std::ofstream(tables / "DockTable.json") << docks.dump();

  // The startLevelsId used here is 1, an existing levels row. The hire level added below under id
  // 10 is not linked from this spot.
  appendRows(tables / "FishingSpotTable.json",
             {Value{{"id", 1}, {"nameId", 3201}, {"prevId", 0}, {"nextId", 0}, {"fieldId", 1}, {"fishId", 3},
                    {"startLevelsId", 1}, {"shipLimit", 3}, {"slotDefaultCount", 3}, {"cost", "50"},
                    {"buildCoolTime", 10.0}, {"buildReduceTime", 5.0}, {"buildSkipCost", 1}, {"adsSystemId", 4},
                    {"shipModelName", "Ship_01"}, {"iconName", "FishingSpot_01"}, {"gradeNameId", 3301},
                    {"animationName", ""}}});
  appendRows(tables / "FishingSpotUpgradeTable.json", {curve("fishingSpotId", 101, 1, "Cost", "20", 0.1),
                                                       curve("fishingSpotId", 102, 1, "Volume", "1000", 0.0)});
  appendRows(tables / "FishingSpotLevelsTable.json",
             {Value{{"id", 10}, {"level", 0}, {"nextAnglerHireId", 1}, {"nextAnglerHireLevelCost", "100"},
                    {"nextShipMoveId", 0}, {"nextShipMoveLevelCost", "0"}, {"shipMoveSpeed", 2.0},
                    {"nextShipProcessId", 0}, {"nextShipProcessLevelCost", "0"}, {"processTime", 4.0}}});

  // The stall's own id doubles as its deliveryId, so a delivery row with the same id has to be
  // added for it, as is done below for 2 and 3.
  auto stall = [](int id, int fishId) {
    return Value{{"id", id}, {"nameId", 3400 + id}, {"prevId", 0}, {"nextId", 0}, {"fieldId", 1},
                 {"deliveryId", id}, {"fishId", fishId}, {"startLevelsId", 1}, {"slotDefaultCount", 3},
                 {"cost", "30"}, {"buildCoolTime", 10.0}, {"buildReduceTime", 5.0}, {"buildSkipCost", 1},
                 {"adsSystemId", 5}, {"addCustomerPerMinute", 2}, {"iconName", "Stall_01"}, {"animationName", ""}};
  };
  appendRows(tables / "StallTable.json", {stall(2, 3), stall(3, 4)});
  // Stall 2 has one volume row for all its levels. Stall 3 has two that must not overlap: row 104
  // covers level 1 alone (1 to 1) with 10, and row 105 starts at level 2 with no upper end and
  // gives 500.
  appendRows(tables / "StallUpgradeTable.json",
             {curve("stallId", 101, 2, "Cost", "10", 0.1), curve("stallId", 102, 2, "Volume", "10", 0.0),
              curve("stallId", 103, 3, "Cost", "10", 0.1), curve("stallId", 104, 3, "Volume", "10", 0.0, 1, 1),
              curve("stallId", 105, 3, "Volume", "500", 0.0, 2, 0)});
  auto delivery = [](int id) {
    return Value{{"id", id}, {"prevId", 0}, {"nextId", 0}, {"fieldId", 1}, {"fishId", 1},
                 {"catModelName", "CourierCat_01"}, {"startLevelsId", 1}, {"slotDefaultCount", 3},
                 {"cartModelName", "Cart_01"}, {"iconName", ""}, {"animationName", ""}};
  };
  appendRows(tables / "DeliveryTable.json", {delivery(2), delivery(3)});
  // The rise of 0.25 is what takes a cart from 40 to 50: 40 x 1.25 = 50 at level 2. Both
  // deliveries share the same figures, so a difference between the two chains comes from their
  // stalls.
  appendRows(tables / "DeliveryUpgradeTable.json",
             {curve("deliveryId", 101, 2, "Cost", "15", 0.1), curve("deliveryId", 102, 2, "Volume", "40", 0.25),
              curve("deliveryId", 103, 3, "Cost", "15", 0.1), curve("deliveryId", 104, 3, "Volume", "40", 0.25)});

  // Parallel to the value lists below: the entry at an index here takes the value at the same
  // index there. A kind added here needs another entry in quarters and in both lists of
  // description ids.
  const Value everyKind = Value::array({"ShipAmountUp", "ShipSpeedUp", "ShipTimeDown", "StallSellAmountUp",
                                        "StallSellTimeDown", "TransportAmountUp", "TransportSpeedUp",
                                        "TransportTimeDown"});
  // A quarter is exact in binary floating point, so sums of these bonuses can be compared without
  // rounding error, for example 0.25 + 0.25 = 0.5 from the manager and the decoration.
  const Value quarters = Value::array({0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25});
  // The manager reaches its bonuses through abilityId 71, the id of the ability row appended next;
  // the two have to change together.
  appendRows(tables / "ManagerTable.json",
             {Value{{"id", 1007}, {"sortOrder", 7}, {"nameId", 6107}, {"typeNameId", 3101}, {"modelName", "Manager_01"},
                    {"iconName", "ManagerCard_07"}, {"typeIconName", "Type_FishingSpot"},
                    {"managerType", "FishingSpot"}, {"grade", "Common"}, {"abilityId", 71}}});
  appendRows(tables / "ManagerAbilityTable.json",
             {Value{{"id", 71}, {"nextId", 0}, {"level", 1}, {"abilityTypes", everyKind},
                    {"descStringIds", Value::array({1101, 1101, 1101, 1101, 1101, 1101, 1101, 1101})},
                    {"abilityValues", quarters}, {"needCardCount", 0}, {"needHeartCount", "0"}}});
  // The ability rows are found through abilityLinkId, not through the decoration's id: decoration
  // 403 uses ability row 3 and decoration 404 uses row 4.
  auto deco = [](int id, int abilityLinkId) {
    return Value{{"id", id}, {"fieldId", 1}, {"sortOrder", id}, {"nameId", 3500 + id}, {"resId", 0},
                 {"iconName", "Deco_01"}, {"costType", "Gold"}, {"cost", "500"}, {"startLevelsId", 1},
                 {"getHeartCoolTime", 60.0}, {"buildCoolTime", 30.0}, {"buildReduceTime", 10.0},
                 {"buildSkipCost", 1}, {"adsSystemId", 6}, {"abilityLinkId", abilityLinkId}, {"cutSceneId", 3}};
  };
  // Both decorations differ only in their ids and their ability link, so their cost and build
  // times can't explain a different result.
  appendRows(tables / "DecoTable.json", {deco(403, 3), deco(404, 4)});
  appendRows(tables / "DecoAbilityTable.json",
             {Value{{"id", 3}, {"abilityDescIds", Value::array({4125, 4125, 4125, 4125, 4125, 4125, 4125, 4125})},
                    {"abilityTypes", everyKind}, {"abilityValues", quarters}},
              Value{{"id", 4}, {"abilityDescIds", Value::array({4125, 4125})},
                    {"abilityTypes", Value::array({"ShipSpeedUp", "ShipTimeDown"})},
                    {"abilityValues", Value::array({4.0, 0.9})}}});

  engine::json::Value boosters = engine::json::parse(readFile(tables / "BoosterTable.json"));
  // 2.9 tells truncation from rounding: truncated it is 2, rounded it would be 3.
  for (auto& row : boosters) {
    if (row["type"] == "Gold") row["typeByArg"] = 2.9;
  }
  std::ofstream(tables / "BoosterTable.json") << boosters.dump();
}

// Stalls 4 and 5 of the field scene selling fish 3 (price 1) with sale volumes of 5 and 4, and
// 1 and 2 customers a minute: prices of 5 and 4 at a main traffic of 3 a minute.
void addTrafficRows(const std::filesystem::path& tables) {
  using engine::json::Value;
  // Only the id and the customer count vary. Fish 3 costs 1, so a stall's price equals its sale
  // volume: 5 x 1 = 5 for stall 4 and 4 x 1 = 4 for stall 5.
  auto stall = [](int id, int customers) {
    return Value{{"id", id}, {"nameId", 3400 + id}, {"prevId", 0}, {"nextId", 0}, {"fieldId", 1},
                 {"deliveryId", id}, {"fishId", 3}, {"startLevelsId", 1}, {"slotDefaultCount", 3},
                 {"cost", "30"}, {"buildCoolTime", 10.0}, {"buildReduceTime", 5.0}, {"buildSkipCost", 1},
                 {"adsSystemId", 5}, {"addCustomerPerMinute", customers}, {"iconName", "Stall_01"},
                 {"animationName", ""}};
  };
  // One open-ended row with no rise, so the volume is the same at every level. The ids continue at
  // 106 because addChainRows has already used 101 to 105 in this table.
  auto curve = [](int id, int stallId, const char* category, const char* volume) {
    return Value{{"id", id}, {"stallId", stallId}, {"category", category}, {"minLevel", 1},
                 {"maxLevel", 0},  {"riseRate", 0.0},   {"upgradeVolume", volume}};
  };
  appendRows(tables / "StallTable.json", {stall(4, 1), stall(5, 2)});
  appendRows(tables / "StallUpgradeTable.json", {curve(106, 4, "Cost", "10"), curve(107, 4, "Volume", "5"),
                                                 curve(108, 5, "Cost", "10"), curve(109, 5, "Volume", "4")});
}

// The fixture tables and settings, with the shipped field pools in place of the fixture's.
std::filesystem::path makeAssets() {
  // Static for the same reason as in makeShippedAssets: the path is handed out and must stay valid
  // after the return.
  static testing_support::TempDir assets;
  for (const char* folder : {"Table", "Settings"}) {
    std::filesystem::copy(testing_support::fixturesDir() / folder, assets.path() / folder,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }
  // A heart collection worth "1.5 A", so the floating text shows a unit.
  std::filesystem::path decoLevels = assets.path() / "Table" / "DecoLevelsTable.json";
  engine::json::Value levels = engine::json::parse(readFile(decoLevels));
  for (auto& row : levels) {
    if (row["id"] == 1) row["heart"] = "1500";
  }
  std::ofstream(decoLevels) << levels.dump();

  // Both calls append to the copied tables, so they must come after the copy, and they may run
  // only once on it or the rows would be there twice.
  addChainRows(assets.path() / "Table");
  addTrafficRows(assets.path() / "Table");

  // The ad car's cool time and stop of 30 s, and a Car booster of 7.8 cars a minute (7 once
  // truncated).
  std::filesystem::path configTable = assets.path() / "Table" / "ConfigTable.json";
  engine::json::Value config = engine::json::parse(readFile(configTable));
  // The value is text in this table, hence "30" in quotes. If no row had this id, the loop would
  // change nothing and report nothing; the same goes for the booster rows below.
  for (auto& row : config) {
    if (row["id"] == 216) row["value"] = "30";
  }
  std::ofstream(configTable) << config.dump();
  std::filesystem::path boosterTable = assets.path() / "Table" / "BoosterTable.json";
  engine::json::Value boosters = engine::json::parse(readFile(boosterTable));
  for (auto& row : boosters) {
    // As with the Gold booster, the fraction separates truncation (7) from rounding (8).
    if (row["type"] == "Car") row["typeByArg"] = 7.8;
  }
  std::ofstream(boosterTable) << boosters.dump();

  writeFieldPools(assets.path());

  // Starts from the shipped pool settings, so everything in them but the gamePools list is kept as
  // shipped, and this result replaces whatever the fixture folder had under that name.
  engine::json::Value settings = engine::json::parse(readFile(shippedAssets() / "Settings" / "PoolSettings.json"));
  engine::json::Value models = engine::json::Value::array();
  for (const auto& pool : settings["gamePools"]) {
    const std::string path = pool["resPath"];
    // The names are matched as parts of the path. Those ending in _0 take a whole family, such as
    // Car/Car_01 and Car/Car_02, while Cart/Cart_01 takes just that cart; the slash in Car/Car_0
    // keeps carts from matching it.
    for (const char* kept : {"Angler/Angler_0", "Car/Car_0", "Cart/Cart_01", "CourierCat_01", "Manager_01",
                             "Ship/Ship_01"}) {
      if (path.find(kept) != std::string::npos) {
        models.push_back(pool);
        // Without the break a path that contains two of the names would be added twice.
        break;
      }
    }
  }
  settings["gamePools"] = models;
  std::ofstream(assets.path() / "Settings" / "PoolSettings.json") << settings.dump();

  // The angler models of the shipped settings, whose templates the field registers, and the
  // shared shadow material.
  std::filesystem::path gameSettings = assets.path() / "Settings" / "GameSettings.json";
  // Here the fixture's settings are the base, the reverse of the pool settings above: two entries
  // are taken over from the shipped file and the rest stays the fixture's.
  engine::json::Value game = engine::json::parse(readFile(gameSettings));
  const engine::json::Value shippedGame = engine::json::parse(readFile(shippedAssets() / "Settings" / "GameSettings.json"));
  game["m_anglerModel"] = shippedGame["m_anglerModel"];
  game["m_materials"] = shippedGame["m_materials"];
  std::ofstream(gameSettings) << game.dump();
  return assets.path();
}

// Drives the asynchronous load to its end by hand, since no game loop is running. Does nothing
// when the Booster table is registered, so suites after the first reuse the tables in memory.
void loadTables() {
  GameTableManager& tables = *GameTableManager::instance();
  if (tables.isRegistered(eTable::Booster)) return;
  tables.loadStringTable();
  // The asynchronous load of the other tables, one request completed per frame.
  bool loaded = false;
  engine::GameObject* host = engine::GameObject::create("TableLoader");
  tables.initialize(*host->addComponent<engine::MonoBehaviour>(), nullptr, [&loaded] { loaded = true; });
  // The limit turns a load that never finishes into an error and not a hang: 500 frames of 1/32 s
  // are about 15.6 s of game time.
  for (int frame = 0; frame < 500 && !loaded; ++frame) {
    std::size_t pending = engine::Resources::pendingRequestCount();
    engine::Runtime::step(1.0f / 32.0f);
    // A request is completed by hand only if the step left the count unchanged. When the step has
    // itself finished or started requests, the loop lets another frame pass first.
    if (pending > 0 && engine::Resources::pendingRequestCount() == pending) engine::Resources::completeNextRequest();
  }
  if (!loaded) throw std::runtime_error("the fixture tables did not load");
}

// Asks isInstantiated before instance() because SetUp obtains the database manager through
// instance() with no separate creation, and cleaning up shouldn't bring a manager into being.
void destroySingletons() {
  // The records go first: their entries let go of their timers.
  if (GameDatabaseManager::isInstantiated()) {
    engine::Object::destroyImmediate(GameDatabaseManager::instance()->gameObject());
  }
  if (GameScheduleManager::isInstantiated()) GameScheduleManager::instance()->Dispose();
}

engine::Canvas* makeCanvas(std::string_view name, int sortingOrder) {
  engine::GameObject* object = engine::GameObject::create(std::string(name));
  object->addComponent<engine::RectTransform>();
  auto* canvas = object->addComponent<engine::Canvas>();
  canvas->setSortingOrder(sortingOrder);
  // Kept across the switch to the play scene, as the canvases of the game's UI scene are.
  engine::Object::dontDestroyOnLoad(object);
  return canvas;
}

std::string boolText(bool value) { return value ? "true" : "false"; }

}  // namespace

// ---- the notify mark ----

void RecordingMark::setId(int value) {
  // The id is stored even when no recorder is set; the recorder is filled in by attachNotifyMark,
  // and until then the call leaves no trace in the journal.
  id = value;
  if (recorder) recorder->note("mark(" + engine::enumToString(kind) + ").setId(" + std::to_string(value) + ")");
}

void RecordingMark::apply() {
  // Counted whether or not a recorder is set, so a test can check the number of calls without
  // reading the journal.
  ++applied;
  if (recorder) recorder->note("mark(" + engine::enumToString(kind) + ").apply");
}

// ---- the recorder ----

void FieldRecorder::note(std::string call) {
  // The journal also receives the events, while calls holds the recorder's own entries alone. The
  // copy has to come before the move, which leaves the string without its text.
  journal.push_back(call);
  calls.push_back(std::move(call));
}

void FieldRecorder::openWindow(std::string_view name) {
  // Each request is noted, but the name enters the open list once: opening a window twice gives
  // two notes and one entry, so a single close is enough to remove it.
  note("open " + std::string(name));
  if (!existWindow(name)) openWindows.emplace_back(name);
}

// Leaves no note, and closing a window that isn't open has no effect.
void FieldRecorder::closeWindow(std::string_view name) { std::erase(openWindows, std::string(name)); }

// Returns copies in the order of the calls. The space matters in a prefix: "open " finds what
// openWindow noted, while "openStallWindow(" finds the calls with that name. An empty prefix
// returns everything.
std::vector<std::string> FieldRecorder::callsStartingWith(std::string_view prefix) const {
  std::vector<std::string> found;
  for (const std::string& call : calls) {
    if (call.starts_with(prefix)) found.push_back(call);
  }
  return found;
}

// These go through openWindow, so existWindow reports them afterwards. The dock, stall, fishing
// spot, build skip and ad reward windows below are just noted and never count as open.
void FieldRecorder::openMainWindow() { openWindow(MainWindow); }
void FieldRecorder::openAttendanceWindow() { openWindow(AttendanceWindow); }
void FieldRecorder::openOfflineRewardWindow() { openWindow(OfflineRewardWindow); }

void FieldRecorder::openReviewWindow() { openWindow("UIReviewWindow"); }

void FieldRecorder::openDockWindow(int dockId) { note("openDockWindow(" + std::to_string(dockId) + ")"); }

void FieldRecorder::openStallWindow(int stallId, int deliveryId) {
  note("openStallWindow(" + std::to_string(stallId) + ", " + std::to_string(deliveryId) + ")");
}

void FieldRecorder::openFishingSpotWindow(int fishingSpotId) {
  note("openFishingSpotWindow(" + std::to_string(fishingSpotId) + ")");
}

void FieldRecorder::openBuildSkipWindow(eFieldContent type, int typeId) {
  note("openBuildSkipWindow(" + engine::enumToString(type) + ", " + std::to_string(typeId) + ")");
}

// The reward is noted in the text form that toString gives it, so an expected string in a test has
// to use that form and not the raw amount.
void FieldRecorder::openAdRewardWindow(eAdsSystem adsType, const BigInteger& reward, eReward rewardType) {
  note("openAdRewardWindow(" + engine::enumToString(adsType) + ", " + engine::toString(reward) + ", " +
                  engine::enumToString(rewardType) + ")");
}

// Compares whole names, unlike the prefix search in callsStartingWith.
bool FieldRecorder::existWindow(std::string_view windowName) const {
  return std::find(openWindows.begin(), openWindows.end(), windowName) != openWindows.end();
}

// This and the four show and hide calls below keep no state: a repeated call is noted again, and a
// test has to work out what is visible from the order of the notes.
void FieldRecorder::setActiveScreenBlock(bool active) { note("setActiveScreenBlock(" + boolText(active) + ")"); }
void FieldRecorder::showMainUIs(bool immediately) { note("showMainUIs(" + boolText(immediately) + ")"); }
void FieldRecorder::hideMainUIs(bool immediately) { note("hideMainUIs(" + boolText(immediately) + ")"); }
void FieldRecorder::showFieldUIs(bool immediately) { note("showFieldUIs(" + boolText(immediately) + ")"); }
void FieldRecorder::hideFieldUIs(bool immediately) { note("hideFieldUIs(" + boolText(immediately) + ")"); }

// Each call adds another mark to the host, which owns it. The recorder and the kind are set after
// the component is added, so they aren't yet in place while addComponent runs.
FieldNotifyMark* FieldRecorder::attachNotifyMark(engine::GameObject& host, eFieldMark kind) {
  auto* mark = host.addComponent<RecordingMark>();
  mark->recorder = this;
  mark->kind = kind;
  return mark;
}

void FieldRecorder::runTutorial(int tutorialId, bool forceRun) {
  // Tutorial 3 is noted as "runTutorial(3)", or as "runTutorial(3, force)" when forced, so a
  // search for "runTutorial(3" finds both, and tutorial 30 as well.
  note("runTutorial(" + std::to_string(tutorialId) + (forceRun ? ", force)" : ")"));
}

void FieldRecorder::forceDoneLoading(std::string_view loadingName, bool immediate) {
  note("forceDoneLoading(" + std::string(loadingName) + ", " + boolText(immediate) + ")");
}

// ---- events ----

std::vector<Tamlib::Events::EventKey> fieldEventKeys() {
  std::vector<Tamlib::Events::EventKey> keys;
  // The empty enum value passed to enumEntries serves to select the enum by its type. An event
  // enum that isn't listed here is not heard by a recorder built from these keys.
  for (const auto& entry : enumEntries(eFieldEvent{})) keys.emplace_back(entry.value);
  for (const auto& entry : enumEntries(eFieldUIEvent{})) keys.emplace_back(entry.value);
  for (const auto& entry : enumEntries(eTextEvent{})) keys.emplace_back(entry.value);
  for (const auto& entry : enumEntries(eCameraEvent{})) keys.emplace_back(entry.value);
  for (const auto& entry : enumEntries(eUIEvent{})) keys.emplace_back(entry.value);
  return keys;
}

// Registers the same method for every key and keeps the keys, so that the destructor can take back
// exactly these registrations.
EventRecorder::EventRecorder(std::vector<Tamlib::Events::EventKey> keys) : m_keys(std::move(keys)) {
  for (const auto& key : m_keys) {
    // The listener holds the address of this recorder, so the object must stay where it is for as
    // long as it is registered.
    Tamlib::Events::EventManager::AddListener(key,
                                              Tamlib::Events::EventManager::Listener(this, &EventRecorder::onEvent));
  }
}

// Unregisters with listeners built from the same object and method as in the constructor. Without
// this the event manager could call into a destroyed recorder.
EventRecorder::~EventRecorder() {
  for (const auto& key : m_keys) {
    Tamlib::Events::EventManager::RemoveListener(key,
                                                 Tamlib::Events::EventManager::Listener(this, &EventRecorder::onEvent));
  }
}

// Turns an event into one line: the name of its value, followed in parentheses by the data of the
// argument types known here. A lerp from 10 to 25 ends in "(10->25)"; an event with other
// arguments is recorded by its bare name. The first matching cast wins, so a type derived from one
// in the chain would have to be tested before it.
void EventRecorder::onEvent(Tamlib::Events::BaseEventArgs* args) {
  std::string line(args->eventType().valueName());
  if (auto* lerp = dynamic_cast<UITextLerpEventArgs*>(args)) {
    line += "(" + engine::toString(lerp->from()) + "->" + engine::toString(lerp->to()) + ")";
  } else if (auto* quest = dynamic_cast<UIRefreshLinearQuestEvent*>(args)) {
    line += "(" + engine::enumToString(quest->questType()) + ")";
  } else if (auto* mark = dynamic_cast<UINotifyMarkEventArgs*>(args)) {
    line += "(" + engine::enumToString(mark->notifyType()) + ")";
  } else if (auto* heart = dynamic_cast<UpdateFieldHeartEventArgs*>(args)) {
    line += "(" + std::to_string(heart->decoId()) + ")";
  } else if (auto* icon = dynamic_cast<SetActiveAdGoldRewardIconEventArgs*>(args)) {
    line += "(" + boolText(icon->active()) + ")";
  } else if (auto* touch = dynamic_cast<SetActiveTouchEventArgs*>(args)) {
    line += "(" + boolText(touch->active()) + ")";
  } else if (auto* lookAround = dynamic_cast<SetLookAroundWindowStateEventArgs*>(args)) {
    line += "(" + engine::enumToString(lookAround->state()) + ")";
  } else if (auto* status = dynamic_cast<RefreshContentStatusEventArgs*>(args)) {
    line += "(" + engine::enumToString(status->contentType()) + " " + std::to_string(status->contentId()) + ")";
  }
  // The journal is null until SetUp points it at the recorder's; the event's own list is filled in
  // either case. As in note, the copy comes before the move.
  if (journal) journal->push_back(line);
  m_lines.push_back(std::move(line));
}

// ---- the fixture ----

void FieldTest::useShippedData() { s_shippedData = true; }

void FieldTest::SetUpTestSuite() {
  // Decided once per process: the choice of data has to be made through useShippedData before the
  // first suite is set up, and a later call has no effect on the folder.
  static const std::filesystem::path assets = s_shippedData ? makeShippedAssets() : makeAssets();
  // Must precede loadTables, which reads from this root.
  engine::Resources::setAssetsRoot(assets);
  engine::RuntimeScope scope;
  loadTables();
}

void FieldTest::SetUp() {
  // Clears what an earlier test or the suite's setup left in the runtime, before anything below
  // creates objects in it.
  engine::Runtime::reset();
  engine::clearReportedFailures();
  MissingRowLog::clear();
  // Both generators, the framework's and the engine's, get a fixed seed, so random choices repeat
  // from run to run.
  Tamlib::SystemRandom::setSeed(1);
  engine::Random::initState(1);
  // Set before the records are created below, so that their files go into the test's own folder
  // and not into a real save.
  engine::DataFolder::setPath(m_dataDir.path());
  // Nine hours ahead of UTC on every machine, so results that depend on the local day don't vary
  // with the host's time zone.
  engine::DateTime::setTestLocalOffset(engine::TimeSpan(9, 0, 0));
  engine::TamperResistantClock::setSource(&m_clock);
  engine::Screen::setResolution(1080, 1920);

  FieldTemplates::registerAll();
  GameDatabaseManager* records = GameDatabaseManager::instance();
  // New random values for each test; nothing keeps them beyond it, so a test that wants to open
  // the records again has to do so within its own run.
  records->initialize(GameDatabaseManager::eMode::File, randomBase64(32), randomBase64(16));
  records->loadOrCreate();

  recorder.root = makeCanvas("RootCanvas", 0);
  recorder.field = makeCanvas("FieldCanvas", -1);
  recorder.viewPoint = makeCanvas("ViewPointCanvas", -1);
  engine::GameObject* cameraObject = engine::GameObject::create("Main Camera");
  cameraObject->setTag(engine::Camera::MainCameraTag);
  engine::Object::dontDestroyOnLoad(cameraObject);
  camera = cameraObject->addComponent<engine::Camera>();
  camera->setOrthographic(true);
  camera->setOrthographicSize(5.0f);
  // The recorder stands in for both screens and services, and has to be installed before a scene
  // is loaded, since the field reaches them through these two.
  FieldScreens::install(&recorder);
  FieldServices::install(&recorder);

  // The source of the table pools must be set before initialize, which sets up the pools. TearDown
  // takes it away again.
  Tamlib::GamePoolManager::setTablePools(&ObjectPoolTable::gamePools);
  Tamlib::GamePoolManager::instance()->initialize();
  // Connected last and followed by clearing both logs, so a test starts with an empty journal that
  // holds nothing from the setup.
  events.journal = &recorder.journal;
  recorder.calls.clear();
  recorder.journal.clear();
}

void FieldTest::TearDown() {
  // The game goes first, while the records, the screens and the services it may call are still in
  // place. It is null when the test loaded no scene.
  if (CoreGame* game = m_harbour.get()) game->Dispose();
  destroySingletons();
  FieldScreens::install(nullptr);
  FieldServices::install(nullptr);
  Tamlib::GamePoolManager::setTablePools(nullptr);
  engine::Runtime::reset();
  // Comes after the runtime reset, so objects destroyed there can still remove their own
  // listeners.
  Tamlib::Events::EventManager::RemoveAllListener();
  engine::TamperResistantClock::setSource(nullptr);
  // These overrides are global to the process; left in place they would reach into tests that
  // don't use this fixture.
  engine::DateTime::setTestLocalOffset(std::nullopt);
  engine::DataFolder::setPath(std::nullopt);
}

void FieldTest::step(float deltaTime) { engine::Runtime::step(deltaTime); }

void FieldTest::frames(int count, float deltaTime) {
  for (int i = 0; i < count; ++i) engine::Runtime::step(deltaTime);
}

// Passes the whole span to the runtime in one call, where frames divides time into steps.
void FieldTest::advanceReal(float seconds) { engine::Runtime::advance(seconds); }

// Returns the game time that passed, or -1 if the condition wasn't met in time. The condition is
// tested before the first step, so one that already holds gives 0 with no frame run. With a limit
// of 1 s and steps of 0.25 s it is tested five times around four steps.
float FieldTest::stepUntil(const std::function<bool()>& done, float maxSeconds, float deltaTime) {
  float elapsed = 0.0f;
  while (!done()) {
    if (elapsed >= maxSeconds) return -1.0f;
    engine::Runtime::step(deltaTime);
    elapsed += deltaTime;
  }
  return elapsed;
}

CoreGame& FieldTest::loadHarbour(bool withLoadData) {
  // The static makes the registration happen once per process, however many tests load the scene.
  // Play itself is empty here; the field's content comes from the additive scene.
  static const bool registered = engine::SceneLoader::registerScene("Play", [](engine::Scene&) {});
  (void)registered;
  // The switch to Play comes before the field scene is added, so the field joins the new scene and
  // isn't replaced by it.
  if (withLoadData) {
    auto data = std::make_shared<Tamlib::LoadSceneData>();
    data->isUnloadUnusedAssets = false;
    GameSceneManager::instance()->loadScene("Play", data);
  }
  engine::SceneLoader::loadScene("CoreField_01", engine::LoadSceneMode::Additive);
  CoreGame* game = engine::Object::findObjectOfType<CoreGame>(true);
  if (!game) throw std::runtime_error("the field scene has no CoreGame");
  // Kept for harbour() and for TearDown, which disposes of the game. The game is not initialized
  // yet, so a test can still change records or objects before it calls initialize itself.
  m_harbour = game;
  GameManager::instance()->setCoreGame(game);
  return *game;
}

// For tests that need nothing changed between loading and initialize; the others call loadHarbour.
CoreGame& FieldTest::startHarbour(bool withLoadData) {
  CoreGame& game = loadHarbour(withLoadData);
  game.initialize();
  return game;
}

CoreGame& FieldTest::harbour() const {
  CoreGame* game = m_harbour.get();
  // Throws and so fails the test with a clear message, where dereferencing null would end the
  // whole run.
  if (!game) throw std::runtime_error("no harbour loaded");
  return *game;
}

// Gives a reference and not a copy, so a test can write to the play data as well as read it. The
// records must exist, which SetUp ensures.
CorePlayData& FieldTest::play() { return *db<CorePlayDB>().getPlayData(); }

void FieldTest::completeFirstTutorial() { db<TutorialDB>().complete(1, 1); }

// Converts seconds to the clock's units, dropping any fraction of a unit. No frame runs here, so
// code that checks the time in its update sees the change only at the next step.
void FieldTest::advanceClock(double seconds) { m_clock.advance(static_cast<std::int64_t>(seconds * kSecond)); }

// The new object belongs to the runtime and goes with it at the reset, so the caller must not
// delete the transform.
engine::Transform* FieldTest::anchorAt(engine::Vector3 position, std::string_view name) {
  engine::GameObject* object = engine::GameObject::create(std::string(name));
  object->transform()->setPosition(position);
  return object->transform();
}

}  // namespace field_test
