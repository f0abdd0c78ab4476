// A whole harbour frame on a late-game harbour of the shipped data: every fishing spot,
// delivery, stall and decoration of the field built high, a manager in every slot, the main
// traffic at the stalls' rate and the passing traffic Light. After a warm-up, ten simulated
// minutes of 1/60 s frames: the mean and 99th-percentile frame time, and the heap allocations
// (operator new and GMP) per frame, over all frames and over the steady ones: frames in which
// no car came or went, no pooled view was taken or given back, no sale was paid, no fish
// moved, no car, ship, cart or angler began a leg or changed its state, no stall changed its
// state, the gold offer neither opened nor closed and no tween began or ended. The
// baseline is the same harbour with its traffic stopped.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <numeric>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/support/GmpAllocations.h"
#include "bench/support/ShippedTables.h"
#include "engine/assets/DataFolder.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/motion/Tween.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "framework/core/maths/SystemRandom.h"
#include "framework/data/GamePoolManager.h"
#include "framework/data/SceneManager.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/GameDatabaseManager.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/field/DecoDB.h"
#include "game/data/records/field/DeliveryDB.h"
#include "game/data/records/field/DockDB.h"
#include "game/data/records/field/FishingSpotDB.h"
#include "game/data/records/field/StallDB.h"
#include "game/data/records/player/ManagerDB.h"
#include "game/data/records/player/TutorialDB.h"
#include "game/data/services/GameManager.h"
#include "game/data/services/GameSceneManager.h"
#include "game/data/tables/DecoLevelsTable.h"
#include "game/data/tables/DecoTable.h"
#include "game/data/tables/DeliveryLevelsTable.h"
#include "game/data/tables/DeliveryTable.h"
#include "game/data/tables/FieldTable.h"
#include "game/data/tables/FishingSpotLevelsTable.h"
#include "game/data/tables/FishingSpotTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/ManagerTable.h"
#include "game/data/tables/ObjectPoolTable.h"
#include "game/data/tables/StallLevelsTable.h"
#include "game/data/tables/StallTable.h"
#include "game/field/customers/AdCustomer.h"
#include "game/field/customers/AdCustomerSystem.h"
#include "game/field/customers/AdGoldRewardSystem.h"
#include "game/field/customers/Customer.h"
#include "game/field/customers/CustomerSpawner.h"
#include "game/field/customers/CustomerSystem.h"
#include "game/field/delivery/Delivery.h"
#include "game/field/delivery/Transporter.h"
#include "game/field/fishing/FishingSpot.h"
#include "game/field/fishing/Ship.h"
#include "game/field/models/AnglerModel.h"
#include "game/field/root/CoreGame.h"
#include "game/field/root/FieldTemplates.h"
#include "game/field/stalls/Stall.h"

namespace {

using bench::forEachRow;
using bench::randomBase64;
using bench::walk;

std::uint64_t allocations() { return bench::allocationsWithGmp(); }

constexpr float kFrame = 1.0f / 60.0f;

// The field's pools of the ObjectPool table (the screens' items are built above the field).
std::vector<PoolSettings::Pool> fieldPools() {
  std::vector<PoolSettings::Pool> pools = ObjectPoolTable::gamePools();
  std::erase_if(pools, [](const PoolSettings::Pool& pool) {
    const bool field = pool.resPath.starts_with("UI/Field/") || pool.resPath.starts_with("UI/Effect/");
    return !field || pool.resPath.ends_with("UIPointerEffect") || pool.resPath.ends_with("UIPointerEffectLoop");
  });
  return pools;
}

// The tables load once per program; a later harbour finds them there.
void loadTables() {
  GameTableManager& tables = *GameTableManager::instance();
  if (tables.isLoaded()) return;
  tables.loadStringTable();
  bool loaded = false;
  engine::GameObject* host = engine::GameObject::create("TableLoader");
  tables.initialize(*host->addComponent<engine::MonoBehaviour>(), nullptr, [&loaded] { loaded = true; });
  for (int frame = 0; frame < 1000 && !loaded; ++frame) {
    engine::Runtime::step(kFrame);
    if (engine::Resources::pendingRequestCount() > 0) engine::Resources::completeNextRequest();
  }
  engine::Object::destroy(host);
}

// The first manager of the kind not placed yet.
int nextManager(eManager kind, std::vector<int>& placed) {
  int found = 0;
  forEachRow<ManagerTable>(eTable::Manager, [&](int id) {
    if (found || std::find(placed.begin(), placed.end(), id) != placed.end()) return;
    const ManagerRow* row = GameTableManager::instance()->getRow<ManagerRow>(eTable::Manager, id);
    if (row && row->managerType() == kind) found = id;
  });
  if (found) placed.push_back(found);
  return found;
}

// Every content of the field built high, with a manager each; every decoration built high.
void fillRecords() {
  const int fieldId = DBHelper::get<CorePlayDB>()->playFieldId;
  ManagerDB& managers = *DBHelper::get<ManagerDB>();
  std::vector<int> placed;
  auto equip = [&](ManagerSlotData& slot, eManager kind) {
    if (const int manager = nextManager(kind, placed)) {
      managers.addManager(manager, 1);
      slot.equip(fieldId, manager);
    }
  };
  StallDB& stalls = *DBHelper::get<StallDB>();
  forEachRow<StallTable>(eTable::Stall, [&](int id) {
    stalls.add(id);
    StallData& stall = *stalls.get(id);
    stall.activated = true;
    stall.proudctLevel = 2000 + 37 * id;
    stall.processLevelId =
        walk<StallLevelsRow>(eTable::StallLevels, stall.processLevelId, 50, &StallLevelsRow::nextProcessId);
    equip(stall.slot, eManager::Stall);
  });
  DeliveryDB& deliveries = *DBHelper::get<DeliveryDB>();
  forEachRow<DeliveryTable>(eTable::Delivery, [&](int id) {
    deliveries.add(id);
    DeliveryData& delivery = *deliveries.get(id);
    delivery.activated = true;
    delivery.transportLevel = 1900 + 41 * id;
    delivery.moveLevelId =
        walk<DeliveryLevelsRow>(eTable::DeliveryLevels, delivery.moveLevelId, 40, &DeliveryLevelsRow::nextMoveId);
    delivery.processLevelId = walk<DeliveryLevelsRow>(eTable::DeliveryLevels, delivery.processLevelId, 45,
                                                      &DeliveryLevelsRow::nextProcessId);
    equip(delivery.slot, eManager::Delivery);
  });
  FishingSpotDB& spots = *DBHelper::get<FishingSpotDB>();
  forEachRow<FishingSpotTable>(eTable::FishingSpot, [&](int id) {
    spots.add(id);
    FishingSpotData& spot = *spots.get(id);
    spot.activated = true;
    spot.shipTransportLevel = 2100 + 29 * id;
    spot.shipMoveLevelId = walk<FishingSpotLevelsRow>(eTable::FishingSpotLevels, spot.shipMoveLevelId, 45,
                                                      &FishingSpotLevelsRow::nextShipMoveId);
    spot.shipProcessLevelId = walk<FishingSpotLevelsRow>(eTable::FishingSpotLevels, spot.shipProcessLevelId, 50,
                                                         &FishingSpotLevelsRow::nextShipProcessId);
    spot.anglerHireLevelId = walk<FishingSpotLevelsRow>(eTable::FishingSpotLevels, spot.anglerHireLevelId, 5,
                                                        &FishingSpotLevelsRow::nextAnglerHireId);
    equip(spot.slot, eManager::FishingSpot);
  });
  DecoDB& decos = *DBHelper::get<DecoDB>();
  forEachRow<DecoTable>(eTable::Deco, [&](int id) {
    const DecoRow* row = GameTableManager::instance()->getRow<DecoRow>(eTable::Deco, id);
    if (!row || row->fieldId() != fieldId) return;
    decos.add(id);
    DecoData& deco = *decos.get(id);
    deco.activated = true;
    deco.levelId = walk<DecoLevelsRow>(eTable::DecoLevels, deco.levelId, 40, &DecoLevelsRow::nextId);
  });
  DBHelper::get<TutorialDB>()->complete(1, 1);
}

// What a frame may change that allocates by design: cars, pooled views, gold and stock, fish
// in the dock, the legs of whatever moves, the stalls' states (an emptied or freed stall
// offers itself to the entrance with an event), the gold offer (its icon's event) and the
// running tweens (an angler's reel-in is one, made when it starts).
struct Signature {
  BigInteger gold;
  BigInteger stock;
  BigInteger dock;
  std::size_t cars = 0;
  long pops = 0;
  std::uint64_t legs = 0;
  std::vector<int> stallStates;
  bool goldOffer = false;
  int tweens = 0;
  bool operator==(const Signature&) const = default;
};

class LateHarbour {
 public:
  LateHarbour() {
    bench::countGmpAllocations();
    m_dataDir = std::filesystem::temp_directory_path() / ("harbour-bench-frame-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_dataDir);
    engine::DataFolder::setPath(m_dataDir);
    engine::Runtime::reset();
    Tamlib::SystemRandom::setSeed(1);
    engine::Random::initState(1);
    // The harbour's screens and services are not there; what it reports of that stays quiet.
    engine::Log::setEnabled(false);
    loadTables();
    FieldTemplates::registerAll();
    Tamlib::GamePoolManager::setTablePools(&fieldPools);
    Tamlib::GamePoolManager::instance()->initialize();
    GameDatabaseManager& records = *GameDatabaseManager::instance();
    records.initialize(GameDatabaseManager::eMode::File, randomBase64(32), randomBase64(16));
    records.loadOrCreate();
    fillRecords();

    engine::SceneLoader::registerScene("Play", [](engine::Scene&) {});
    auto data = std::make_shared<Tamlib::LoadSceneData>();
    data->isUnloadUnusedAssets = false;
    GameSceneManager::instance()->loadScene("Play", data);
    engine::SceneLoader::loadScene("CoreField_01", engine::LoadSceneMode::Additive);
    m_game = engine::Object::findObjectOfType<CoreGame>(true);
    GameManager::instance()->setCoreGame(m_game);
    m_game->initialize();
    for (const auto& row : fieldPools()) m_pools.emplace_back(engine::resourceFileName(row.resPath));
    for (const auto& row : PoolSettings::instance()->gamePools) m_pools.emplace_back(engine::resourceFileName(row.resPath));
    engine::Log::setEnabled(true);
  }
  ~LateHarbour() {
    engine::Runtime::reset();
    std::filesystem::remove_all(m_dataDir);
  }

  CoreGame& game() const { return *m_game; }

  Signature signature() const {
    Signature now;
    const CorePlayDB* play = DBHelper::get<CorePlayDB>();
    now.gold = play->getPlayData()->gold();
    for (const auto& [id, stall] : DBHelper::get<StallDB>()->datas()) now.stock += stall->amount();
    for (const auto& [id, dock] : DBHelper::get<DockDB>()->datas()) now.dock += dock->getTotalAmount();
    const CustomerSystem* traffic = m_game->customerSystem();
    auto count = [&now](const CustomerSpawner* spawner) {
      if (!spawner) return;
      for (const auto& car : spawner->activeCustomers()) {
        if (!car) continue;
        ++now.cars;
        now.legs += car->path().version() * 8 + static_cast<std::uint64_t>(car->curState() + 1);
      }
    };
    count(traffic->mainSpawner());
    for (const auto& sub : traffic->subSpawners()) count(sub.get());
    if (const AdCustomer* ad = m_game->adCustomerSystem()->activeCustomer()) {
      ++now.cars;
      now.legs += ad->path().version() * 8 + static_cast<std::uint64_t>(ad->curState() + 1);
    }
    for (const auto& [id, spot] : m_game->spots()) {
      if (const Ship* ship = spot ? spot->ship() : nullptr) {
        now.legs += ship->path().version() * 8 + static_cast<std::uint64_t>(ship->curState() + 1);
        for (const auto& angler : ship->anglerModels()) {
          if (angler) now.legs += static_cast<std::uint64_t>(angler->curState() + 1) << 20;
        }
      }
    }
    for (const auto& [id, delivery] : m_game->deliveries()) {
      if (const Transporter* cart = delivery ? delivery->transporter() : nullptr) {
        now.legs += delivery->path().version() * 8 + static_cast<std::uint64_t>(cart->curState() + 1);
      }
    }
    for (const auto& [id, stall] : m_game->stalls()) now.stallStates.push_back(stall ? stall->curState() : -1);
    now.goldOffer = m_game->adGoldRewardSystem()->isReady();
    now.tweens = engine::Tween::activeCount();
    const auto* pools = Tamlib::GamePoolManager::instance();
    for (const std::string& pool : m_pools) {
      if (pools->existPool(pool)) now.pops += pools->getPoolPopCount(pool);
    }
    return now;
  }

 private:
  std::filesystem::path m_dataDir;
  CoreGame* m_game = nullptr;
  std::vector<std::string> m_pools;
};

void runFrames(benchmark::State& state, bool traffic) {
  for (auto _ : state) {
    LateHarbour harbour;
    if (!traffic) {
      CustomerSystem* system = harbour.game().customerSystem();
      system->setMainTraffic(eTrafficType::Custom);
      system->setSubTraffics(eTrafficType::Custom);
      system->Dispose();
    }
    // Warm-up: two simulated minutes, so that queues have formed and pools have grown.
    for (int frame = 0; frame < 2 * 60 * 60; ++frame) engine::Runtime::step(kFrame);

    constexpr int kFrames = 10 * 60 * 60;
    std::vector<double> micros;
    micros.reserve(kFrames);
    std::uint64_t allocated = 0;
    std::uint64_t steadyAllocated = 0;
    int steadyFrames = 0;
    int steadyFramesAllocating = 0;
    Signature before = harbour.signature();
    for (int frame = 0; frame < kFrames; ++frame) {
      const std::uint64_t allocationsBefore = allocations();
      const auto start = std::chrono::steady_clock::now();
      engine::Runtime::step(kFrame);
      const auto end = std::chrono::steady_clock::now();
      const std::uint64_t frameAllocations = allocations() - allocationsBefore;
      micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
      allocated += frameAllocations;
      Signature after = harbour.signature();
      if (after == before) {
        ++steadyFrames;
        steadyAllocated += frameAllocations;
        if (frameAllocations > 0) ++steadyFramesAllocating;
      }
      before = std::move(after);
    }
    std::vector<double> sorted = micros;
    std::sort(sorted.begin(), sorted.end());
    state.counters["mean_us"] = std::accumulate(micros.begin(), micros.end(), 0.0) / kFrames;
    state.counters["p99_us"] = sorted[static_cast<std::size_t>(kFrames * 0.99)];
    state.counters["allocs/frame"] = static_cast<double>(allocated) / kFrames;
    state.counters["steady_frames"] = steadyFrames;
    state.counters["allocs/steady_frame"] = steadyFrames ? static_cast<double>(steadyAllocated) / steadyFrames : 0.0;
    state.counters["steady_frames_allocating"] = steadyFramesAllocating;
  }
}

void BM_HarbourFrame(benchmark::State& state) { runFrames(state, true); }
BENCHMARK(BM_HarbourFrame)->Iterations(1)->Unit(benchmark::kSecond);

void BM_HarbourFrameWithoutTraffic(benchmark::State& state) { runFrames(state, false); }
BENCHMARK(BM_HarbourFrameWithoutTraffic)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
