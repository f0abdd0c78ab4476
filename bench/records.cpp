// The 18 save records of a late-game player (every fishing spot, stall, delivery and
// decoration built, 50 manager cards): saving all of them (beside its baseline, one record's
// file written and synced alone) and loading them back, and the cloud copy both ways; then
// the parts of a save and a load measured alone in the same run (JSON, AES with Base64, file
// I/O), which are the budget.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/ShippedTables.h"
#include "engine/assets/DataFolder.h"
#include "engine/assets/Files.h"
#include "engine/base/Base64.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "framework/core/codec/AES.h"
#include "game/data/records/player/AdsTimerDB.h"
#include "game/data/records/player/AttendanceDB.h"
#include "game/data/records/field/BoosterDB.h"
#include "game/data/tables/ConfigTable.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/DBHelper.h"
#include "game/data/tables/DecoAbilityTable.h"
#include "game/data/records/field/DecoDB.h"
#include "game/data/tables/DecoTable.h"
#include "game/data/records/field/DeliveryDB.h"
#include "game/data/tables/DeliveryTable.h"
#include "game/data/records/field/DockDB.h"
#include "game/data/tables/DockTable.h"
#include "game/data/tables/FieldTable.h"
#include "game/data/records/field/FishingSpotDB.h"
#include "game/data/tables/FishingSpotTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/records/player/GoodsDB.h"
#include "game/data/tables/GoodsTable.h"
#include "game/data/records/player/LinearQuestDB.h"
#include "game/data/tables/LinearQuestTable.h"
#include "game/data/tables/ManagerAbilityTable.h"
#include "game/data/records/player/ManagerDB.h"
#include "game/data/tables/ManagerTable.h"
#include "game/data/records/player/PrestigeDB.h"
#include "game/data/tables/PrestigeTable.h"
#include "game/data/tables/AdsSystemTable.h"
#include "game/data/tables/AttendanceTable.h"
#include "game/data/tables/BoosterTable.h"
#include "game/data/records/field/StallDB.h"
#include "game/data/tables/StallTable.h"
#include "game/data/records/player/TutorialDB.h"
#include "game/data/tables/TutorialTable.h"
#include "game/data/records/player/UserDB.h"

namespace {

using bench::forEachRow;
using bench::loadTable;
using bench::randomBase64;

BigInteger big(const char* digits) { return *engine::parseBigInteger(digits); }

// The records of a player who has built everything of the shipped field.
void fillLateGame() {
  auto& user = *DBHelper::getDB<UserDB>(eDB::User);
  user.setGem(48'250);
  user.setNoAds(true);
  CorePlayData& play = *DBHelper::getDB<CorePlayDB>(eDB::CorePlay)->getPlayData();
  play.setGold(big("918273645546372819283746556473829"));
  play.setHeart(big("8273645546372819283"));
  auto& managers = *DBHelper::getDB<ManagerDB>(eDB::Manager);
  for (int id = 1; id <= 50; ++id) managers.addManager(id, id % 7 + 1);
  auto& spots = *DBHelper::getDB<FishingSpotDB>(eDB::FishingSpot);
  forEachRow<FishingSpotTable>(eTable::FishingSpot, [&](int id) {
    spots.add(id);
    FishingSpotData& spot = *spots.get(id);
    spot.activated = true;
    spot.shipTransportLevel = 180 + id;
    spot.slot.equip(1, id);
  });
  auto& stalls = *DBHelper::getDB<StallDB>(eDB::Stall);
  forEachRow<StallTable>(eTable::Stall, [&](int id) {
    stalls.add(id);
    StallData& stall = *stalls.get(id);
    stall.activated = true;
    stall.proudctLevel = 240 + id;
    stall.increaseAmount(big("123456789012345"));
    stall.slot.equip(1, 10 + id);
  });
  auto& deliveries = *DBHelper::getDB<DeliveryDB>(eDB::Delivery);
  forEachRow<DeliveryTable>(eTable::Delivery, [&](int id) {
    deliveries.add(id);
    deliveries.get(id)->activated = true;
    deliveries.get(id)->transportLevel = 150 + id;
  });
  auto& decos = *DBHelper::getDB<DecoDB>(eDB::Deco);
  forEachRow<DecoTable>(eTable::Deco, [&](int id) {
    decos.add(id);
    decos.get(id)->activated = true;
    decos.get(id)->startHeartSchedule();
  });
  DockData& dock = *DBHelper::getDB<DockDB>(eDB::Dock)->datas().begin()->second;
  for (const auto& [fishId, amount] : dock.fishAmounts()) dock.increaseAmount(fishId, big("99887766554433"));
  forEachRow<PrestigeTable>(eTable::Prestige, [](int id) { DBHelper::getDB<PrestigeDB>(eDB::Prestige)->add(id); });
  forEachRow<GoodsTable>(eTable::Goods, [](int id) { DBHelper::getDB<GoodsDB>(eDB::Goods)->addGoods(id, 1); });
  forEachRow<AdsSystemTable>(eTable::AdsSystem,
                             [](int id) { DBHelper::getDB<AdsTimerDB>(eDB::AdsTimer)->getOrAdd(id)->startSchedule(); });
  DBHelper::getDB<BoosterDB>(eDB::Booster)->datas().begin()->second->startSchedule();
  DBHelper::getDB<TutorialDB>(eDB::Tutorial)->comleteAll();
  DBHelper::getDB<AttendanceDB>(eDB::Attendance)->updateNextAttendance();
}

struct Setup {
  std::filesystem::path dataDir;
  std::string key = randomBase64(32);
  std::string iv = randomBase64(16);

  Setup() {
    dataDir = std::filesystem::temp_directory_path() / ("harbour-bench-records-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataDir);
    engine::DataFolder::setPath(dataDir);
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
    // Manager cards beyond the shipped table are logged at every load (kept as stored, skipped
    // by the rules): the log stays quiet for the whole run, so that the loads measure loading.
    engine::Log::setEnabled(false);
    GameDatabaseManager& manager = *GameDatabaseManager::instance();
    manager.initialize(GameDatabaseManager::eMode::File, key, iv);
    manager.loadOrCreate();
    fillLateGame();
    manager.saveAll();
  }
  ~Setup() { std::filesystem::remove_all(dataDir); }
};

Setup& setup() {
  static Setup instance;
  return instance;
}

GameDatabaseManager& records() {
  setup();
  return *GameDatabaseManager::instance();
}

std::size_t storedBytes() {
  std::size_t total = 0;
  for (const auto& entry : enumEntries(eDB{})) {
    total += std::filesystem::file_size(GameDatabaseManager::makePath(entry.name));
  }
  return total;
}

// --- whole paths ---

// Every record with one sync round, as its caller waits for it; the target is at most twice
// the baseline below. The old copies a save swaps out are removed on a thread of their own
// after it returns; in the game, saves are minutes apart, so each iteration lets that finish
// outside the timed part (its time per save is the "removal_us" counter) rather than pile
// thousands of copies into the folder.
void BM_SaveAll(benchmark::State& state) {
  GameDatabaseManager& manager = records();
  double removal = 0;
  for (auto _ : state) {
    if (!manager.saveAll().allSaved()) state.SkipWithError("a record did not land");
    state.PauseTiming();
    auto start = std::chrono::steady_clock::now();
    engine::Files::finishRemovingOldCopies();
    removal += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    state.ResumeTiming();
  }
  state.counters["removal_us"] = benchmark::Counter(removal, benchmark::Counter::kAvgIterations);
  state.counters["bytes"] = static_cast<double>(storedBytes());
}
// Disk times swing with the load of the machine: both sides of the comparison report the
// median of five runs.
BENCHMARK(BM_SaveAll)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

// The baseline of a save of every record: one record's file (the largest) written and synced
// alone, as a record's own save does it.
void BM_Baseline_OneSyncedFileWrite(benchmark::State& state) {
  records();
  std::filesystem::path largest;
  for (const auto& entry : enumEntries(eDB{})) {
    std::filesystem::path path = GameDatabaseManager::makePath(entry.name);
    if (largest.empty() || std::filesystem::file_size(path) > std::filesystem::file_size(largest)) largest = path;
  }
  std::string bytes = *engine::Files::readAll(largest);
  for (auto _ : state) engine::Files::writeAtomically(largest, bytes);
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_Baseline_OneSyncedFileWrite)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_LoadAll(benchmark::State& state) {
  GameDatabaseManager& manager = records();
  for (auto _ : state) manager.loadAll();
}
BENCHMARK(BM_LoadAll)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_GetCloudData(benchmark::State& state) {
  GameDatabaseManager& manager = records();
  std::size_t size = 0;
  for (auto _ : state) {
    std::optional<std::vector<std::uint8_t>> blob = manager.getCloudData();
    size = blob ? blob->size() : 0;
    benchmark::DoNotOptimize(blob);
  }
  state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_GetCloudData)->Unit(benchmark::kMicrosecond);

void BM_SetCloudData(benchmark::State& state) {
  GameDatabaseManager& manager = records();
  std::vector<std::uint8_t> blob = *manager.getCloudData();
  for (auto _ : state) {
    if (!manager.setCloudData(blob)) state.SkipWithError("the blob was refused");
  }
}
BENCHMARK(BM_SetCloudData)->Unit(benchmark::kMicrosecond)->UseRealTime();

// --- the parts alone ---

std::vector<std::string> recordTexts() {
  std::vector<std::string> texts;
  for (const auto& [name, record] : records().databases()) {
    texts.push_back(engine::json::dump(engine::json::writeWithType<Tamlib::Database::Database>(*record)));
  }
  return texts;
}

std::vector<std::string> cipherTexts() {
  std::vector<std::string> ciphers;
  for (const std::string& text : recordTexts()) ciphers.push_back(Tamlib::AES::Encode(text, setup().iv, setup().key));
  return ciphers;
}

void BM_Part_JsonWrite(benchmark::State& state) {
  GameDatabaseManager& manager = records();
  for (auto _ : state) {
    for (const auto& [name, record] : manager.databases()) {
      std::string text = engine::json::dump(engine::json::writeWithType<Tamlib::Database::Database>(*record));
      benchmark::DoNotOptimize(text);
    }
  }
}
BENCHMARK(BM_Part_JsonWrite)->Unit(benchmark::kMicrosecond);

void BM_Part_Encrypt(benchmark::State& state) {
  std::vector<std::string> texts = recordTexts();
  for (auto _ : state) {
    for (const std::string& text : texts) {
      std::optional<std::string> cipher = Tamlib::AES::tryEncode(text, setup().iv, setup().key);
      benchmark::DoNotOptimize(cipher);
    }
  }
}
BENCHMARK(BM_Part_Encrypt)->Unit(benchmark::kMicrosecond);

void BM_Part_WriteFiles(benchmark::State& state) {
  std::vector<std::string> ciphers = cipherTexts();
  std::filesystem::path folder = setup().dataDir / "parts";
  std::filesystem::create_directories(folder);
  for (auto _ : state) {
    for (std::size_t i = 0; i < ciphers.size(); ++i) {
      engine::Files::writeAtomically(folder / (std::to_string(i) + ".sav"), ciphers[i]);
    }
  }
}
BENCHMARK(BM_Part_WriteFiles)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_Part_ReadFiles(benchmark::State& state) {
  records();
  for (auto _ : state) {
    for (const auto& entry : enumEntries(eDB{})) {
      std::optional<std::string> bytes = engine::Files::readAll(GameDatabaseManager::makePath(entry.name));
      benchmark::DoNotOptimize(bytes);
    }
  }
}
BENCHMARK(BM_Part_ReadFiles)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_Part_Decrypt(benchmark::State& state) {
  std::vector<std::string> ciphers = cipherTexts();
  for (auto _ : state) {
    for (const std::string& cipher : ciphers) {
      std::optional<std::string> text = Tamlib::AES::tryDecode(cipher, setup().iv, setup().key);
      benchmark::DoNotOptimize(text);
    }
  }
}
BENCHMARK(BM_Part_Decrypt)->Unit(benchmark::kMicrosecond);

// Parsing and reading every record into a fresh object of its class, without the hooks.
void BM_Part_JsonRead(benchmark::State& state) {
  std::vector<std::string> texts = recordTexts();
  for (auto _ : state) {
    for (const std::string& text : texts) {
      std::unique_ptr<Tamlib::Database::Database> record = engine::json::readWithType<Tamlib::Database::Database>(
          engine::json::parse(text), engine::json::KeyMode::Lenient);
      benchmark::DoNotOptimize(record);
    }
  }
}
BENCHMARK(BM_Part_JsonRead)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
