// The upgrade rules on a late-game harbour of the shipped data (every fishing spot, stall and
// delivery of the field built, counters past level 2000 and chains half way): the quick-upgrade
// pick, which runs on every gold change, and one curve value. Heap allocations are counted
// both through operator new and through GMP's allocator, and reported per call.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

#include "bench/support/GmpAllocations.h"
#include "bench/support/ShippedTables.h"
#include "engine/assets/DataFolder.h"
#include "engine/base/Base64.h"
#include "engine/base/Log.h"
#include "game/data/tables/AdsSystemTable.h"
#include "game/data/tables/AttendanceTable.h"
#include "game/data/tables/BoosterTable.h"
#include "game/data/tables/ConfigTable.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/DBHelper.h"
#include "game/data/tables/DecoAbilityTable.h"
#include "game/data/tables/DecoLevelsTable.h"
#include "game/data/tables/DecoTable.h"
#include "game/data/records/field/DeliveryDB.h"
#include "game/data/tables/DeliveryLevelsTable.h"
#include "game/data/tables/DeliveryTable.h"
#include "game/data/tables/DeliveryUpgradeTable.h"
#include "game/data/tables/DockTable.h"
#include "game/data/tables/FieldTable.h"
#include "game/data/records/field/FishingSpotDB.h"
#include "game/data/tables/FishingSpotLevelsTable.h"
#include "game/data/tables/FishingSpotTable.h"
#include "game/data/tables/FishingSpotUpgradeTable.h"
#include "game/data/records/GameDatabaseManager.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/GoodsTable.h"
#include "game/data/tables/LinearQuestTable.h"
#include "game/data/tables/ManagerAbilityTable.h"
#include "game/data/tables/ManagerTable.h"
#include "game/data/tables/PrestigeTable.h"
#include "game/data/records/field/StallDB.h"
#include "game/data/tables/StallLevelsTable.h"
#include "game/data/tables/StallTable.h"
#include "game/data/tables/StallUpgradeTable.h"
#include "game/data/tables/TutorialTable.h"
#include "game/data/rules/UpgradeHelper.h"

namespace {

using bench::forEachRow;
using bench::loadTable;
using bench::randomBase64;
using bench::walk;

// Setup work is in this total too, so a benchmark uses the difference between two readings, never
// one reading alone.
std::uint64_t allocations() { return bench::allocationsWithGmp(); }

// The constructor's order matters: GMP's hooks first, then the data folder the records are kept
// in, then the tables, then the records, and last fill, which needs both tables and records in
// place.
struct Harbour {
  std::filesystem::path dataDir;

  Harbour() {
    // This comes before anything that may hold a BigInteger. A number allocated earlier would be
    // missing from the count, and its block would later be resized or freed by functions other
    // than those that made it.
    bench::countGmpAllocations();
    // The process id in the name gives each running benchmark its own folder, so one run cannot
    // delete the records of another.
    dataDir = std::filesystem::temp_directory_path() / ("harbour-bench-rules-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataDir);
    engine::DataFolder::setPath(dataDir);
    // The tables are loaded before the records are filled, because forEachRow reads straight
    // through the table it looks up and walk needs the level rows to follow a chain.
    loadTable<ConfigTable>(eTable::Config);
    loadTable<FieldTable>(eTable::Field);
    loadTable<DockTable>(eTable::Dock);
    loadTable<PrestigeTable>(eTable::Prestige);
    loadTable<LinearQuestTable>(eTable::LinearQuest);
    loadTable<StallTable>(eTable::Stall);
    loadTable<StallLevelsTable>(eTable::StallLevels);
    loadTable<StallUpgradeTable>(eTable::StallUpgrade);
    loadTable<DeliveryTable>(eTable::Delivery);
    loadTable<DeliveryLevelsTable>(eTable::DeliveryLevels);
    loadTable<DeliveryUpgradeTable>(eTable::DeliveryUpgrade);
    loadTable<FishingSpotTable>(eTable::FishingSpot);
    loadTable<FishingSpotLevelsTable>(eTable::FishingSpotLevels);
    loadTable<FishingSpotUpgradeTable>(eTable::FishingSpotUpgrade);
    loadTable<DecoTable>(eTable::Deco);
    loadTable<DecoAbilityTable>(eTable::DecoAbility);
    loadTable<DecoLevelsTable>(eTable::DecoLevels);
    loadTable<ManagerTable>(eTable::Manager);
    loadTable<ManagerAbilityTable>(eTable::ManagerAbility);
    loadTable<GoodsTable>(eTable::Goods);
    loadTable<AdsSystemTable>(eTable::AdsSystem);
    loadTable<AttendanceTable>(eTable::Attendance);
    loadTable<TutorialTable>(eTable::Tutorial);
    loadTable<BoosterTable>(eTable::Booster);
    // Records whose tables are not loaded here report it; keep them quiet.
    engine::Log::setEnabled(false);
    GameDatabaseManager& manager = *GameDatabaseManager::instance();
    // randomBase64 seeds itself from the byte count, so the 32-byte key and the 16-byte IV are the
    // same in every run.
    manager.initialize(GameDatabaseManager::eMode::File, randomBase64(32), randomBase64(16));
    manager.loadOrCreate();
    fill();
    engine::Log::setEnabled(true);
  }
  ~Harbour() { std::filesystem::remove_all(dataDir); }

  // Goes through the three content tables in turn. Each row id is added to its record first and
  // only then fetched, since the fetched entry is used through a reference at once.
  static void fill() {
    auto& stalls = *DBHelper::getDB<StallDB>(eDB::Stall);
    forEachRow<StallTable>(eTable::Stall, [&](int id) {
      stalls.add(id);
      StallData& stall = *stalls.get(id);
      stall.activated = true;
      // The levels are spread by id so that the contents do not all share one level: id 1 gets
      // 2037 and id 3 gets 2111.
      stall.proudctLevel = 2000 + 37 * id;
      // The walk starts at the level id the new entry already holds. 50 is an upper limit: on a
      // shorter chain the walk ends at its last row.
      stall.processLevelId = walk<StallLevelsRow>(eTable::StallLevels, stall.processLevelId, 50,
                                                  &StallLevelsRow::nextProcessId);
    });
    auto& deliveries = *DBHelper::getDB<DeliveryDB>(eDB::Delivery);
    forEachRow<DeliveryTable>(eTable::Delivery, [&](int id) {
      deliveries.add(id);
      DeliveryData& delivery = *deliveries.get(id);
      delivery.activated = true;
      delivery.transportLevel = 1900 + 41 * id;
      // Moving and processing follow separate links of the same level table, so each has its own
      // walk and they end on different rows.
      delivery.moveLevelId = walk<DeliveryLevelsRow>(eTable::DeliveryLevels, delivery.moveLevelId, 40,
                                                     &DeliveryLevelsRow::nextMoveId);
      delivery.processLevelId = walk<DeliveryLevelsRow>(eTable::DeliveryLevels, delivery.processLevelId, 45,
                                                        &DeliveryLevelsRow::nextProcessId);
    });
    auto& spots = *DBHelper::getDB<FishingSpotDB>(eDB::FishingSpot);
    forEachRow<FishingSpotTable>(eTable::FishingSpot, [&](int id) {
      spots.add(id);
      FishingSpotData& spot = *spots.get(id);
      spot.activated = true;
      spot.shipTransportLevel = 2100 + 29 * id;
      spot.shipMoveLevelId = walk<FishingSpotLevelsRow>(eTable::FishingSpotLevels, spot.shipMoveLevelId, 45,
                                                        &FishingSpotLevelsRow::nextShipMoveId);
      spot.shipProcessLevelId = walk<FishingSpotLevelsRow>(eTable::FishingSpotLevels, spot.shipProcessLevelId, 50,
                                                           &FishingSpotLevelsRow::nextShipProcessId);
      // Hiring is moved on by 2 links at most, against 45 and 50 for the ship's chains.
      spot.anglerHireLevelId = walk<FishingSpotLevelsRow>(eTable::FishingSpotLevels, spot.anglerHireLevelId, 2,
                                                          &FishingSpotLevelsRow::nextAnglerHireId);
    });
    // Enough gold for some steps and not for others.
    const std::optional<BigInteger> stallCost =
        UpgradeHelper::getUpgradeValue(eFieldContent::Stall, eUpgrade::StallProduct, eUpgradeValue::Cost, 3, 2111);
    // The cost is asked for 3 at level 2111, the level the stall formula above gives id 3 (2000 +
    // 37 * 3). If there is no such cost, the player holds 1 gold.
    DBHelper::getDB<CorePlayDB>(eDB::CorePlay)->getPlayData()->setGold(stallCost.value_or(BigInteger(1)));
  }
};

// The harbour is built on the first call and shared by the benchmarks of this program. Each calls
// this before its loop, so the loading is never timed, and the folder is removed when the program
// ends.
Harbour& harbour() {
  static Harbour instance;
  return instance;
}

void BM_GetQuickUpgradableData(benchmark::State& state) {
  harbour();
  // One pick before the count starts keeps first-call work out of the figures and shows that there
  // is something to pick.
  std::optional<QuickUpgradeData> warm = UpgradeHelper::getQuickUpgradableData();
  // Without a pick the loop would time a search that finds nothing, so the run is marked as failed
  // and the loop is skipped.
  if (!warm) state.SkipWithError("no quick upgrade on the late-game harbour");
  // Read after the harbour and the first pick are done, so that only the loop's allocations are in
  // the difference.
  const std::uint64_t before = allocations();
  for (auto _ : state) {
    std::optional<QuickUpgradeData> picked = UpgradeHelper::getQuickUpgradableData();
    benchmark::DoNotOptimize(picked);
  }
  // kAvgIterations divides the difference by the number of iterations: 5000 allocations in 1000
  // iterations are shown as 5.
  state.counters["allocs/op"] = benchmark::Counter(static_cast<double>(allocations() - before),
                                                   benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GetQuickUpgradableData)->Unit(benchmark::kMicrosecond);

void BM_GetUpgradeValue(benchmark::State& state) {
  // Called only for its effect: the cost is worked out from the tables that the harbour loads.
  harbour();
  int level = 2000;
  for (auto _ : state) {
    std::optional<BigInteger> value =
        UpgradeHelper::getUpgradeValue(eFieldContent::Stall, eUpgrade::StallProduct, eUpgradeValue::Cost, 6, level);
    benchmark::DoNotOptimize(value);
    // The level runs from 2000 to 2999 and starts again, so the figure is an average over 1000
    // neighbouring levels and not the cost of a single one.
    level = level == 2999 ? 2000 : level + 1;
  }
}
BENCHMARK(BM_GetUpgradeValue)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
