// The engine kernel's frame: 10,000 active behaviours and 2,000 running routines.
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace {

// Times one engine step over a scene of updating behaviours and endless coroutines on a single
// host. The scene is built and warmed up before timing, so the counters cover steady frames only.
struct Mover : engine::MonoBehaviour {
  float travelled = 0.0f;
  void update() override { travelled += engine::Time::deltaTime(); }
};

struct Host : engine::MonoBehaviour {};

engine::Routine tick(float* total) {
  // Never ends by itself: each pass must suspend, or the step resuming it would not return.
  while (true) {
    *total += engine::Time::deltaTime();
    co_await engine::nextFrame();
  }
}

engine::Routine pause(float* total) {
  while (true) {
    *total += 1.0f;
    co_await engine::waitSeconds(0.05);
  }
}

void BM_KernelFrame(benchmark::State& state) {
  const int behaviours = static_cast<int>(state.range(0));
  const int routines = static_cast<int>(state.range(1));
  engine::Runtime::reset();
  for (int i = 0; i < behaviours; ++i) engine::GameObject::create("Mover")->addComponent<Mover>();
  // The routines write through this address whenever they resume, so it must outlive every step.
  float total = 0.0f;
  auto* host = engine::GameObject::create("Host")->addComponent<Host>();
  for (int i = 0; i < routines; ++i) {
    // Every fourth routine waits on time, the rest on frames: of 2,000, 500 pause and 1,500 tick.
    engine::startCoroutine(*host, i % 4 == 0 ? pause(&total) : tick(&total));
  }
  // Warm up: starts, list growth and first fixed steps.
  for (int i = 0; i < 8; ++i) engine::Runtime::step(1.0f / 60.0f);

  std::uint64_t allocationsBefore = bench::allocationCount();
  for (auto _ : state) engine::Runtime::step(1.0f / 60.0f);
  std::uint64_t allocations = bench::allocationCount() - allocationsBefore;
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  // The inverted rate gives time per item, with routines counted as items too: a 120 us frame over
  // 12,000 items comes to 10 ns.
  state.counters["ns/behaviour"] = benchmark::Counter(
      static_cast<double>(behaviours + routines) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  benchmark::DoNotOptimize(total);
  engine::Runtime::reset();
}
BENCHMARK(BM_KernelFrame)->Args({10'000, 2'000})->Args({1'000, 200})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
