/*
 * Gives save-record tests a private world: fixture tables with an adjusted Config, a temporary
 * data folder, a manual clock and a random key and IV. The suite set-up swaps the assets root and
 * loads the tables once; the per-test set-up installs folder and clock and then restarts the
 * record manager, which depends on both. A restart destroys the singletons but keeps key, IV and
 * folder, so saved data can be read back by a new manager. The event log subscribes to a list of
 * keys for its lifetime and turns raised events into text lines that tests can compare.
 */
#include "tests/game/data/RecordsFixture.h"

#include <openssl/rand.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/assets/DataFolder.h"
#include "engine/assets/Resources.h"
#include "engine/base/Base64.h"
#include "engine/objects/Object.h"
#include "engine/services/TamperResistantClock.h"
#include "framework/core/codec/AES.h"
#include "framework/core/events/EventManager.h"
#include "game/data/tables/AdsSystemTable.h"
#include "game/data/tables/AttendanceTable.h"
#include "game/data/tables/BoosterTable.h"
#include "game/data/tables/ConfigTable.h"
#include "game/data/tables/DecoAbilityTable.h"
#include "game/data/events/FieldEventArgs.h"
#include "game/data/events/FieldUIEventArgs.h"
#include "game/data/events/TextEventArgs.h"
#include "game/data/events/UIEventArgs.h"
#include "game/data/tables/DecoTable.h"
#include "game/data/tables/DeliveryTable.h"
#include "game/data/tables/DockTable.h"
#include "game/data/tables/FieldTable.h"
#include "game/data/tables/FishingSpotTable.h"
#include "game/data/timers/GameScheduleManager.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/GoodsTable.h"
#include "game/data/tables/LinearQuestTable.h"
#include "game/data/tables/ManagerAbilityTable.h"
#include "game/data/tables/ManagerTable.h"
#include "game/data/tables/PrestigeTable.h"
#include "game/data/tables/StallTable.h"
#include "game/data/tables/TutorialTable.h"

namespace records_test {

namespace {

// The size counts raw bytes, not characters: 32 bytes become 44 Base64 characters and 16 bytes
// become 24.
std::string randomBase64(std::size_t bytes) {
  std::string raw(bytes, '\0');
  // RAND_bytes returns 1 on success. Any other result throws, so that a test never goes on with
  // the zero-filled buffer as its key.
  if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(bytes)) != 1) {
    throw std::runtime_error("no random bytes");
  }
  return engine::base64Encode(raw);
}

// A file that cannot be opened gives the same empty string as an empty file; fileBytes() relies on
// this for records that have no save file. Binary mode keeps the bytes unchanged.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The fixture data set (tables and settings), copied so that the Config table can hold the
// figures of these tests.
std::filesystem::path makeAssets() {
  // Static, so the copy lasts until the program ends. Later suites reuse the same folder, which is
  // why the copy below has to overwrite existing files; that also resets the Config edit before it
  // is made again.
  static testing_support::TempDir assets;
  for (const char* folder : {"Table", "Settings"}) {
    std::filesystem::copy(testing_support::fixturesDir() / folder, assets.path() / folder,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }
  std::filesystem::path configFile = assets.path() / "Table" / "ConfigTable.json";
  engine::json::Value config = engine::json::parse(readFile(configFile));
  for (auto& row : config) {
    // The new figure is written as a JSON string, while the id is compared as a number.
    if (row["id"] == 208) row["value"] = "3600";  // MaxOfflineRewardTime
  }
  // The temporary stream is closed at the end of this statement, so the whole text is on disk
  // before the caller loads the table.
  std::ofstream(configFile) << config.dump();
  return assets.path();
}

// A second suite in the same process finds its tables registered and returns before loading.
template <class Table>
void loadTable(eTable key) {
  auto& tables = static_cast<Tamlib::TableManager<GameTableManager>&>(*GameTableManager::instance());
  if (GameTableManager::instance()->isRegistered(key)) return;
  tables.load<Table>(static_cast<int>(key), GameTableManager::assetPath(key), "", "");
}

// Holds the root from suite set-up to suite tear-down; both functions are static, so a fixture
// member could not carry it.
std::filesystem::path previousAssetsRoot;

}  // namespace

// The old root is saved before it is replaced, and the new one is set before the first table is
// loaded from it.
void RecordsTest::SetUpTestSuite() {
  previousAssetsRoot = engine::Resources::assetsRoot();
  engine::Resources::setAssetsRoot(makeAssets());
  loadTable<ConfigTable>(eTable::Config);
  loadTable<FieldTable>(eTable::Field);
  loadTable<DockTable>(eTable::Dock);
  loadTable<DeliveryTable>(eTable::Delivery);
  loadTable<StallTable>(eTable::Stall);
  loadTable<FishingSpotTable>(eTable::FishingSpot);
  loadTable<DecoTable>(eTable::Deco);
  loadTable<DecoAbilityTable>(eTable::DecoAbility);
  loadTable<ManagerTable>(eTable::Manager);
  loadTable<ManagerAbilityTable>(eTable::ManagerAbility);
  loadTable<PrestigeTable>(eTable::Prestige);
  loadTable<GoodsTable>(eTable::Goods);
  loadTable<AdsSystemTable>(eTable::AdsSystem);
  loadTable<AttendanceTable>(eTable::Attendance);
  loadTable<LinearQuestTable>(eTable::LinearQuest);
  loadTable<TutorialTable>(eTable::Tutorial);
  loadTable<BoosterTable>(eTable::Booster);
}

// The tables stay registered: the table manager keeps them for the life of the process.
void RecordsTest::TearDownTestSuite() { engine::Resources::setAssetsRoot(previousAssetsRoot); }

// Folder, time zone and clock are in place before restart() creates the manager. Key and IV are
// made once per test and kept in members, so that each restart within the test opens the same save
// files with the same secret.
void RecordsTest::SetUp() {
  engine::DataFolder::setPath(m_dataDir.path());
  engine::DateTime::setTestLocalOffset(engine::TimeSpan(9, 0, 0));
  engine::TamperResistantClock::setSource(&m_clock);
  m_key = randomBase64(32);
  m_iv = randomBase64(16);
  restart();
}

// The singletons go while the test's folder and clock are still installed. The clock source is
// reset because m_clock is a member and ends with the fixture; a pointer left behind would dangle.
void RecordsTest::TearDown() {
  destroySingletons();
  Tamlib::Events::EventManager::RemoveAllListener();
  engine::TamperResistantClock::setSource(nullptr);
  engine::DateTime::setTestLocalOffset(std::nullopt);
  engine::DataFolder::setPath(std::nullopt);
}

// Asks isInstantiated() first, because instance() would create a manager merely to destroy it.
void RecordsTest::destroySingletons() {
  // The records go first: their entries let go of their timers.
  if (GameDatabaseManager::isInstantiated()) {
    // Immediate destruction matters here: restart() asks for a new instance right afterwards, and
    // the schedule manager is disposed of next.
    engine::Object::destroyImmediate(GameDatabaseManager::instance()->gameObject());
  }
  if (GameScheduleManager::isInstantiated()) GameScheduleManager::instance()->Dispose();
}

GameDatabaseManager& RecordsTest::manager() { return *GameDatabaseManager::instance(); }

// Key and IV are reused, so this stands for starting the app again on the same device. References
// to the former manager or its records are invalid after the call.
GameDatabaseManager& RecordsTest::restart() {
  destroySingletons();
  GameDatabaseManager& manager = *GameDatabaseManager::instance();
  manager.initialize(GameDatabaseManager::eMode::File, m_key, m_iv);
  return manager;
}

engine::DateTime RecordsTest::now() const {
  return engine::DateTime(engine::TamperResistantClock::nowTicks(), engine::DateTimeKind::Local);
}

// Turns seconds into ticks of 100 ns: 1.5 becomes 15,000,000. A fraction of a tick is cut off by
// the cast.
void RecordsTest::advanceClock(double seconds) { m_clock.advance(static_cast<std::int64_t>(seconds * kSecond)); }

// The file name is the enum name plus "DB.sav", so eDB::Stall gives "StallDB.sav".
std::filesystem::path RecordsTest::savePath(eDB key) const {
  return m_dataDir.path() / (std::string(engine::enumName(key)) + "DB.sav");
}

// Goes through the eDB entries rather than the folder, so a record without a file still has a key
// in the map and two snapshots can be compared directly.
std::map<std::string, std::string> RecordsTest::fileBytes() const {
  std::map<std::string, std::string> bytes;
  for (const auto& entry : enumEntries(eDB{})) bytes[std::string(entry.name)] = readFile(savePath(entry.value));
  return bytes;
}

// A registered record that is not loaded is a null pointer and shows up as the text "null".
std::map<std::string, std::string> RecordsTest::recordJson() const {
  std::map<std::string, std::string> json;
  for (const auto& [name, record] : GameDatabaseManager::instance()->databases()) {
    json[name] = record ? engine::json::dump(engine::json::writeWithType<Tamlib::Database::Database>(*record)) : "null";
  }
  return json;
}

// Encode takes the IV before the key, the reverse of the order in the manager's initialize().
std::vector<std::uint8_t> RecordsTest::blobOf(const std::string& json) const {
  std::string cipher = Tamlib::AES::Encode(json, m_iv, m_key);
  return std::vector<std::uint8_t>(cipher.begin(), cipher.end());
}

EventLog::EventLog(std::vector<Tamlib::Events::EventKey> keys) : m_keys(std::move(keys)) {
  for (const auto& key : m_keys) {
    Tamlib::Events::EventManager::AddListener(key, Tamlib::Events::EventManager::Listener(this, &EventLog::onEvent));
  }
}

// Removal works by building an equal listener from the same object and method. The address must
// therefore stay the same from constructor to destructor, which the deleted copy operations
// ensure.
EventLog::~EventLog() {
  for (const auto& key : m_keys) {
    Tamlib::Events::EventManager::RemoveListener(key, Tamlib::Events::EventManager::Listener(this, &EventLog::onEvent));
  }
}

// The dynamic casts pick the payload format by the event's class, and the first match wins. A
// heart event for deco 3 ends in "(3)"; an event of a class not listed here is logged by its key
// name alone.
void EventLog::onEvent(Tamlib::Events::BaseEventArgs* args) {
  std::string line(args->eventType().valueName());
  if (auto* lerp = dynamic_cast<UITextLerpEventArgs*>(args)) {
    line += "(" + engine::toString(lerp->from()) + "->" + engine::toString(lerp->to()) + ")";
  } else if (auto* quest = dynamic_cast<UIRefreshLinearQuestEvent*>(args)) {
    line += "(" + engine::enumToString(quest->questType()) + ")";
  } else if (auto* mark = dynamic_cast<UINotifyMarkEventArgs*>(args)) {
    line += "(" + engine::enumToString(mark->notifyType()) + ")";
  } else if (auto* boost = dynamic_cast<SetActiveStallBoostEffectEventArgs*>(args)) {
    line += boost->active() ? "(true)" : "(false)";
  } else if (auto* heart = dynamic_cast<UpdateFieldHeartEventArgs*>(args)) {
    line += "(" + std::to_string(heart->decoId()) + ")";
  }
  m_lines.push_back(std::move(line));
}

}  // namespace records_test
