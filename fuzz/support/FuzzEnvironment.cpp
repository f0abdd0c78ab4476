/*
 * Prepares the process the fuzz targets run in and hands them a fixed key and IV. start() replaces
 * the engine's log, file system, clock and local offset first, then makes the data folder, and
 * loads the tables last, so that loading already runs under those replacements. The folder's path
 * is shared state: start() sets it, clearDataFolder() empties the folder between inputs, and an
 * exit handler deletes it.
 */
#include "fuzz/support/FuzzEnvironment.h"

#include <cstdlib>
#include <system_error>

#include "engine/assets/DataFolder.h"
#include "engine/assets/FileSystem.h"
#include "engine/base/Base64.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/services/ClockSource.h"
#include "engine/services/TamperResistantClock.h"
#include "game/data/tables/AdsIdTable.h"
#include "game/data/tables/AdsSystemTable.h"
#include "game/data/tables/AttendanceTable.h"
#include "game/data/tables/BoosterTable.h"
#include "game/data/tables/ConfigTable.h"
#include "game/data/tables/DecoAbilityTable.h"
#include "game/data/tables/DecoLevelsTable.h"
#include "game/data/tables/DecoTable.h"
#include "game/data/tables/DeliveryLevelsTable.h"
#include "game/data/tables/DeliveryTable.h"
#include "game/data/tables/DeliveryUpgradeTable.h"
#include "game/data/tables/DockTable.h"
#include "game/data/tables/FieldTable.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/FishingSpotLevelsTable.h"
#include "game/data/tables/FishingSpotTable.h"
#include "game/data/tables/FishingSpotUpgradeTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/GoodsTable.h"
#include "game/data/tables/LinearQuestTable.h"
#include "game/data/tables/ManagerAbilityTable.h"
#include "game/data/tables/ManagerBoxTable.h"
#include "game/data/tables/ManagerTable.h"
#include "game/data/tables/PrestigeTable.h"
#include "game/data/tables/QuestTypeTable.h"
#include "game/data/tables/RewardPackageTable.h"
#include "game/data/tables/RewardTable.h"
#include "game/data/tables/ShopTable.h"
#include "game/data/tables/StallLevelsTable.h"
#include "game/data/tables/StallTable.h"
#include "game/data/tables/StallUpgradeTable.h"
#include "game/data/tables/TutorialTable.h"

namespace {

// 2024-03-10 12:00 local, in ticks.
constexpr std::int64_t kNoonTicks = 638'456'688'000'000'000;

// Replaces fsync alone; the other operations stay those of the base class.
class UnsyncedFileSystem : public engine::FileSystem {
 public:
  int fsync(int) override { return 0; }
};

// Loads a table under its key unless it is already registered, so a table that came in earlier is
// not loaded twice. The cast to the base manager reaches its load template, which takes the key as
// an int.
template <class Table>
void load(eTable key) {
  auto& tables = static_cast<Tamlib::TableManager<GameTableManager>&>(*GameTableManager::instance());
  if (!GameTableManager::instance()->isRegistered(key)) {
    tables.load<Table>(static_cast<int>(key), GameTableManager::assetPath(key), "", "");
  }
}

void loadShippedTables() {
  GameTableManager::instance()->loadStringTable();
  load<ConfigTable>(eTable::Config);
  load<FieldTable>(eTable::Field);
  load<DockTable>(eTable::Dock);
  load<FishTable>(eTable::Fish);
  load<DeliveryTable>(eTable::Delivery);
  load<DeliveryLevelsTable>(eTable::DeliveryLevels);
  load<DeliveryUpgradeTable>(eTable::DeliveryUpgrade);
  load<StallTable>(eTable::Stall);
  load<StallLevelsTable>(eTable::StallLevels);
  load<StallUpgradeTable>(eTable::StallUpgrade);
  load<FishingSpotTable>(eTable::FishingSpot);
  load<FishingSpotLevelsTable>(eTable::FishingSpotLevels);
  load<FishingSpotUpgradeTable>(eTable::FishingSpotUpgrade);
  load<DecoTable>(eTable::Deco);
  load<DecoAbilityTable>(eTable::DecoAbility);
  load<DecoLevelsTable>(eTable::DecoLevels);
  load<ManagerTable>(eTable::Manager);
  load<ManagerAbilityTable>(eTable::ManagerAbility);
  load<ManagerBoxTable>(eTable::ManagerBox);
  load<PrestigeTable>(eTable::Prestige);
  load<ShopTable>(eTable::Shop);
  load<GoodsTable>(eTable::Goods);
  load<RewardTable>(eTable::Reward);
  load<RewardPackageTable>(eTable::RewardPackage);
  load<AdsIdTable>(eTable::AdsId);
  load<AdsSystemTable>(eTable::AdsSystem);
  load<AttendanceTable>(eTable::Attendance);
  load<QuestTypeTable>(eTable::QuestType);
  load<LinearQuestTable>(eTable::LinearQuest);
  load<TutorialTable>(eTable::Tutorial);
  load<BoosterTable>(eTable::Booster);
}

// Holds the folder's path, empty until start() fills it.
std::filesystem::path& dataFolder() {
  static std::filesystem::path folder;
  return folder;
}

// The error_code form keeps a failed removal from throwing, which in an exit handler would end the
// process through std::terminate.
void removeDataFolder() {
  std::error_code error;
  std::filesystem::remove_all(dataFolder(), error);
}

}  // namespace

void FuzzEnvironment::start() {
  // Makes later calls return at once. The flag is a plain bool, so calls must not race.
  static bool started = false;
  if (started) return;
  started = true;
  engine::Log::setEnabled(false);
  // Static, because the engine is given its address and goes on using it after start() returns;
  // the same holds for the clock below.
  static UnsyncedFileSystem fileSystem;
  engine::FileSystem::install(&fileSystem);
  static engine::ManualClockSource clock(kNoonTicks);
  engine::TamperResistantClock::setSource(&clock);
  // Nine hours ahead whatever the host's zone is, so day boundaries do not depend on the machine.
  engine::DateTime::setTestLocalOffset(engine::TimeSpan(9, 0, 0));
  std::string pattern = (std::filesystem::temp_directory_path() / "harbour-fuzz-XXXXXX").string();
  // mkdtemp replaces the six X characters in place and creates the folder, so it needs the
  // writable buffer and pattern then holds the real name. Processes running side by side each get
  // their own folder.
  if (!::mkdtemp(pattern.data())) std::abort();
  dataFolder() = pattern;
  // Registered after dataFolder() has built its static path. Exit handlers and static destructors
  // run in reverse order, so the path is still alive when the handler uses it.
  std::atexit(removeDataFolder);
  engine::DataFolder::setPath(dataFolder());
  loadShippedTables();
}

// Deletes the entries but keeps the folder itself, since the engine's data path still points at
// it. If the folder cannot be opened the loop has nothing to visit.
void FuzzEnvironment::clearDataFolder() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(dataFolder(), error)) {
    std::filesystem::remove_all(entry.path(), error);
  }
}

// The text is 32 bytes, the key length of AES-256, and is encoded once; the returned reference
// stays valid until exit.
const std::string& FuzzEnvironment::key() {
  static const std::string key = engine::base64Encode("harbour fuzz key, 32 bytes long!");
  return key;
}

// 16 bytes before encoding, which is one AES block.
const std::string& FuzzEnvironment::iv() {
  static const std::string iv = engine::base64Encode("harbour fuzz iv!");
  return iv;
}
