// Handing pooled copies out and taking them back, as the harbour does for its floating texts
// and overlays every few frames: 8 copies out, then all 8 back, per iteration. A warm pool
// should hand out and take back without touching the heap.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/assets/Template.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "framework/data/GamePoolManager.h"

namespace {

struct Floating : Tamlib::BasePool {
 protected:
  void pushPool() override { Tamlib::GamePoolManager::pushOrDestroy(this); }
};

struct Pools : Tamlib::GamePoolManager {
  using ObjectPoolManager::createPool;
};

// Each copy is taken out under a field object and parked back under its pool, as overlays
// are; the pool's name is as long as the game's own (no short-string shortcut).
void BM_PoolPopPush(benchmark::State& state) {
  const bool isUi = state.range(0) != 0;
  engine::Runtime::reset();
  engine::Templates::remove("Bench/UI/UIFieldFishingSpot");
  engine::Templates::add("Bench/UI/UIFieldFishingSpot",
                         [](engine::GameObject& root) { root.addComponent<Floating>(); });
  auto* manager = engine::GameObject::create("Pools")->addComponent<Pools>();
  manager->createPool("Bench/UI/UIFieldFishingSpot", 8, -1, isUi, false);
  engine::Transform* field = engine::GameObject::create("Field")->transform();
  std::vector<Floating*> out;
  out.reserve(8);
  auto cycle = [&] {
    for (int i = 0; i < 8; ++i) {
      Floating* copy = manager->pop<Floating>("UIFieldFishingSpot");
      copy->transform()->setParent(field, false);
      out.push_back(copy);
    }
    for (Floating* copy : out) copy->Dispose();
    out.clear();
  };
  cycle();  // warm up: canvas groups added, id slots grown

  std::uint64_t allocationsBefore = bench::allocationCount();
  for (auto _ : state) cycle();
  std::uint64_t allocations = bench::allocationCount() - allocationsBefore;
  state.counters["allocs/cycle"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  engine::Runtime::reset();
}
BENCHMARK(BM_PoolPopPush)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
