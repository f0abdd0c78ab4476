// One drawn frame of the player's screen: a late-game harbour of the shipped data (every
// content and decoration built high, a manager in every slot) with the main screen open,
// drawn off-screen at 1080 x 1920 with SDL's software renderer. Beside it, as the baseline,
// the same harbour's frame stepped without drawing, and both together as a window's frame.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

#include "app/player/ScriptPlayer.h"
#include "app/startup/HarbourApp.h"
#include "bench/support/LateHarbour.h"
#include "engine/assets/DataFolder.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/display/Display.h"
#include "engine/services/ClockSource.h"
#include "game/data/records/GameDatabaseManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// 2024-03-10 12:00 in ticks.
constexpr std::int64_t kNoonTicks = 638'456'688'000'000'000;

// A first run through the opening to the harbour fills the late-game records and quits; the
// second run starts on them with the display open and runs until its harbour is steady.
class LateScreen {
 public:
  LateScreen() : m_dataDir(std::filesystem::temp_directory_path() / ("harbour-bench-screen-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(m_dataDir);
    engine::Resources::setAssetsRoot(engine::Resources::builtInAssetsRoot());
    engine::DataFolder::setPath(m_dataDir);
    engine::Log::setEnabled(false);
    {
      HarbourApp first(HarbourApp::Options{std::nullopt, &m_clock, nullptr, nullptr});
      ScriptPlayer player(first, m_clock, ScriptPlayer::Options{});
      first.start();
      player.run(30.0, ScriptPlayer::FastFrameSeconds);
      bench::fillRecords();
      first.quit();
    }
    engine::Display::open(engine::Display::Mode::Offscreen, 1080, 1920);
    m_app = std::make_unique<HarbourApp>(HarbourApp::Options{std::nullopt, &m_clock, nullptr, nullptr});
    m_player = std::make_unique<ScriptPlayer>(*m_app, m_clock, ScriptPlayer::Options{});
    m_app->start();
    m_player->run(30.0, ScriptPlayer::FastFrameSeconds);
    engine::Log::setEnabled(true);
  }
  ~LateScreen() {
    m_player.reset();
    m_app->quit();
    m_app.reset();
    engine::Display::close();
    // A save's temporary file may be renamed under the walk; what is left is only a temp folder.
    std::error_code ignored;
    std::filesystem::remove_all(m_dataDir, ignored);
  }

  void step() { m_app->step(kFrame); }

 private:
  std::filesystem::path m_dataDir;
  engine::ManualClockSource m_clock{kNoonTicks};
  std::unique_ptr<HarbourApp> m_app;
  std::unique_ptr<ScriptPlayer> m_player;
};

// Each benchmark builds its harbour once: a fixed count of iterations runs it in one call.
constexpr int kFrames = 600;

void BM_LateHarbourFrameWithoutDrawing(benchmark::State& state) {
  LateScreen late;
  for (auto _ : state) late.step();
}
BENCHMARK(BM_LateHarbourFrameWithoutDrawing)->Unit(benchmark::kMillisecond)->Iterations(kFrames);

void BM_LateHarbourMainScreenDrawn(benchmark::State& state) {
  LateScreen late;
  for (auto _ : state) engine::Display::present();
}
BENCHMARK(BM_LateHarbourMainScreenDrawn)->Unit(benchmark::kMillisecond)->Iterations(kFrames);

void BM_LateHarbourFrameSteppedAndDrawn(benchmark::State& state) {
  LateScreen late;
  for (auto _ : state) {
    late.step();
    engine::Display::present();
  }
}
BENCHMARK(BM_LateHarbourFrameSteppedAndDrawn)->Unit(benchmark::kMillisecond)->Iterations(kFrames);

}  // namespace

BENCHMARK_MAIN();
