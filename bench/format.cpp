// Number texts written every frame: the frame counter, a countdown, a plain float; beside
// snprintf writing the same counter text, the floor.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "bench/support/AllocationCounter.h"
#include "engine/base/Format.h"

namespace {

// Frame times near 60 frames a second, each a little different so no text repeats.
float frameTime(std::int64_t frame) { return 0.016f + static_cast<float>(frame % 97) * 1e-5f; }

// Calls the body with 0, 1, 2 and so on, and reports heap allocations per text beside the time.
// DoNotOptimize keeps the otherwise unused result from being removed.
template <class Body>
void measure(benchmark::State& state, Body body) {
  std::int64_t frame = 0;
  std::uint64_t allocationsBefore = bench::allocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(body(frame++));
  std::uint64_t allocations = bench::allocationCount() - allocationsBefore;
  state.counters["allocs/text"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

// Frame 50 has dt = 0.0165 and gives "16.5 ms (61 fps)".
void BM_FrameCounterText(benchmark::State& state) {
  measure(state, [](std::int64_t frame) {
    float dt = frameTime(frame);
    return engine::format("{0:0.0} ms ({1:0.} fps)", dt * 1000.0f, 1.0f / dt);
  });
}
BENCHMARK(BM_FrameCounterText);

void BM_FrameCounterSnprintf(benchmark::State& state) {
  measure(state, [](std::int64_t frame) {
    float dt = frameTime(frame);
    char text[64];
    // The same precision as the format above: one decimal for the time, none for the rate.
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", dt * 1000.0f, 1.0f / dt);
    // Returned as a string, so both counter benchmarks include making one.
    return std::string(text);
  });
}
BENCHMARK(BM_FrameCounterSnprintf);

void BM_CountdownText(benchmark::State& state) {
  measure(state, [](std::int64_t frame) {
    // Wraps after an hour, which keeps minutes within 0 to 59: frame 65 gives "01:05" and frame
    // 754 gives "12:34".
    int t = static_cast<int>(frame % 3600);
    return engine::format("{0:D2}:{1:D2}", t / 60, t % 60);
  });
}
BENCHMARK(BM_CountdownText);

void BM_FloatDefaultText(benchmark::State& state) {
  // No format is given, so this measures the default float text.
  measure(state, [](std::int64_t frame) { return engine::format("{0}", frameTime(frame) * 1000.0f); });
}
BENCHMARK(BM_FloatDefaultText);

void BM_DoubleDefaultText(benchmark::State& state) {
  // Widened before dividing, so the quotient is a double with many significant digits rather than
  // a rounded float.
  measure(state, [](std::int64_t frame) { return engine::format("{0}", static_cast<double>(frameTime(frame)) / 3.0); });
}
BENCHMARK(BM_DoubleDefaultText);

}  // namespace
BENCHMARK_MAIN();
