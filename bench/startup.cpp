// The app's start-up on the shipped data, from a fresh engine to the harbour's first frame:
// the HarbourApp made (templates, ports), then "Start" (settings, text tables, analytics),
// "Init" (the design tables, the update check, the pools and the save records, consent,
// ads), "Play" and the harbour's field. Frames are stepped back to back, so the fixed waits
// of the start-up (Init's half second, the logo's hide) cost only their frames; the main
// thread's CPU time of each phase is a counter (ms per start-up), and the time spent
// waiting for the services' threads is no one's. A later run (the records on disk, no opening) is the case a player
// meets each day; the first run adds the opening's scene.
//
// The same run measures two parts alone as their baseline: the design tables loaded and the
// save records read, each without the rest of the start-up.

#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "app/startup/HarbourApp.h"
#include "engine/assets/DataFolder.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/AndroidBridge.h"
#include "engine/services/ads/AdService.h"
#include "engine/services/analytics/Analytics.h"
#include "engine/services/gaming/GamingServices.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/records/GameDatabaseManager.h"
#include "game/data/services/GameManager.h"
#include "game/data/services/GameSceneManager.h"
#include "game/data/settings/AESSettings.h"
#include "game/data/tables/GameTableManager.h"

namespace {

// The frames' delta: waits pass in few frames, and no frame is clamped.
constexpr float kFrame = HarbourApp::MaxFrameSeconds;

// The phone's services answer from their own threads: what is due is in before the next
// frame, as on a device whose frames take their real time. Waiting costs this thread no CPU.
void settleServices() {
  engine::Analytics::waitIdle();
  engine::GamingServices::waitIdle();
  engine::AndroidBridge::waitForUiThread();
  engine::AdService::flush();
}

double threadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Setup {
  std::filesystem::path root = std::filesystem::temp_directory_path() /
                               ("harbour-bench-startup-" + std::to_string(::getpid()));
  std::filesystem::path later = root / "later";
  std::filesystem::path first = root / "first";

  Setup() {
    engine::Log::setSink([](engine::LogType, std::string_view) {});
    engine::Resources::setAssetsRoot(engine::Resources::builtInAssetsRoot());
    std::filesystem::create_directories(later);
    // A first run leaves the records on disk, with the opening shown.
    engine::DataFolder::setPath(later);
    HarbourApp app;
    app.start();
    while (!GameManager::isInstantiated() || !GameManager::instance()->coreGame()) {
      app.step(kFrame);
      settleServices();
    }
    app.quit();
  }
  ~Setup() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
    engine::Log::setSink(nullptr);
  }
};

Setup& setup() {
  static Setup shared;
  return shared;
}

// The phase the start-up is in, from what has happened so far.
const char* phaseOf() {
  GameSceneManager* scenes = GameSceneManager::instance();
  if (GameManager::isInstantiated() && GameManager::instance()->coreGame()) return "first_frame_ms";
  if (scenes->isCurrentScene(eScene::Play)) return "field_ms";
  if (scenes->isCurrentScene(eScene::Cartoon)) return "opening_ms";
  if (scenes->isCurrentScene(eScene::Init)) {
    return GameTableManager::instance()->isLoaded() ? "records_consent_ads_ms" : "tables_ms";
  }
  return "start_ms";
}

void startUp(benchmark::State& state, const std::filesystem::path& dataDir, bool fresh) {
  std::map<std::string, double> phases;
  for (auto _ : state) {
    if (fresh) {
      state.PauseTiming();
      std::filesystem::remove_all(dataDir);
      std::filesystem::create_directories(dataDir);
      state.ResumeTiming();
    }
    engine::DataFolder::setPath(dataDir);
    double at = threadCpuSeconds();
    HarbourApp app;
    app.start();
    phases["setup_ms"] += threadCpuSeconds() - at;
    bool firstFrameDone = false;
    while (!firstFrameDone) {
      const char* phase = phaseOf();
      firstFrameDone = std::string_view(phase) == "first_frame_ms";
      at = threadCpuSeconds();
      app.step(kFrame);
      phases[phase] += threadCpuSeconds() - at;
      settleServices();
    }
    // The quit's save is not part of the start-up.
    state.PauseTiming();
    app.quit();
    state.ResumeTiming();
  }
  for (const auto& [phase, seconds] : phases) {
    state.counters[phase] = benchmark::Counter(seconds * 1000.0, benchmark::Counter::kAvgIterations);
  }
}

void BM_StartUpLaterRun(benchmark::State& state) { startUp(state, setup().later, false); }
BENCHMARK(BM_StartUpLaterRun)->Unit(benchmark::kMillisecond);

void BM_StartUpFirstRun(benchmark::State& state) { startUp(state, setup().first, true); }
BENCHMARK(BM_StartUpFirstRun)->Unit(benchmark::kMillisecond);

// Baseline: the String and Language tables and the other 34, loaded one request per frame as
// the start-up does, with nothing else running.
void BM_BaselineTablesAlone(benchmark::State& state) {
  setup();
  for (auto _ : state) {
    engine::Runtime::reset();
    GameTableManager::releaseInstance();
    GameTableManager* tables = GameTableManager::instance();
    tables->loadStringTable();
    bool loaded = false;
    tables->initialize(*GameSceneManager::instance(), nullptr, [&] { loaded = true; });
    while (!loaded) engine::Runtime::step(kFrame);
  }
}
BENCHMARK(BM_BaselineTablesAlone)->Unit(benchmark::kMillisecond);

// Baseline: the 18 save records of a later run read from their files.
void BM_BaselineRecordsAlone(benchmark::State& state) {
  engine::DataFolder::setPath(setup().later);
  const AESSettings::Crypto& crypto = AESSettings::instance()->db();
  for (auto _ : state) {
    engine::Runtime::reset();
    GameDatabaseManager* records = GameDatabaseManager::instance();
    records->initialize(GameDatabaseManager::eMode::File, crypto.key, crypto.iv);
    records->loadOrCreate();
    benchmark::DoNotOptimize(records);
  }
}
BENCHMARK(BM_BaselineRecordsAlone)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
