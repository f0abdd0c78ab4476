// A steady frame of the harbour's main screen on the shipped data: the main window open over
// a harbour root with the ad gold offer open (its countdown redrawn every frame), the
// counters idle. Beside it, the same frame with no window open, as its baseline. Reported per
// frame: the time, the heap allocations (operator new), the allocations of the frames in
// which no shown text changed (the countdown's label changes once a second), and the label
// writes.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "bench/support/AllocationCounter.h"
#include "bench/support/ShippedTables.h"
#include "engine/assets/DataFolder.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/records/GameDatabaseManager.h"
#include "game/data/services/GameManager.h"
#include "game/data/tables/GameTableManager.h"
#include "game/field/root/CoreGame.h"
#include "game/screens/main/UIMainWindow.h"
#include "game/screens/manager/GameUIManager.h"
#include "game/screens/manager/UIGameWindowCreateData.h"
#include "game/screens/manager/WindowHelper.h"
#include "game/screens/manager/WindowTemplates.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Once: the table manager keeps its tables for the life of the program.
void loadTables() {
  GameTableManager& tables = *GameTableManager::instance();
  if (tables.isLoaded()) return;
  tables.loadStringTable();
  bool loaded = false;
  engine::GameObject* host = engine::GameObject::create("TableLoader");
  engine::Object::dontDestroyOnLoad(host);
  tables.initialize(*host->addComponent<engine::MonoBehaviour>(), nullptr, [&loaded] { loaded = true; });
  for (int frame = 0; frame < 500 && !loaded; ++frame) {
    std::size_t pending = engine::Resources::pendingRequestCount();
    engine::Runtime::step(kFrame);
    if (pending > 0 && engine::Resources::pendingRequestCount() == pending) engine::Resources::completeNextRequest();
  }
  if (!loaded) throw std::runtime_error("the shipped tables did not load");
}

engine::Canvas* makeCanvas(const char* name, std::string_view tag, int sortingOrder) {
  engine::GameObject* object = engine::GameObject::create(name);
  object->setTag(std::string(tag));
  auto* canvas = object->addComponent<engine::Canvas>();
  canvas->setSortingOrder(sortingOrder);
  return canvas;
}

// Tables, fresh records with some gold, the window manager on its four canvases and a harbour
// root whose ad gold offer is open.
struct Screen {
  std::filesystem::path dataDir;
  engine::Ref<AdGoldRewardSystem> offer;

  Screen() {
    engine::Runtime::reset();
    engine::Screen::setResolution(1080, 1920);
    dataDir = std::filesystem::temp_directory_path() / ("harbour-bench-mainscreen-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataDir);
    engine::DataFolder::setPath(dataDir);
    loadTables();
    engine::Log::setEnabled(false);
    GameDatabaseManager& records = *GameDatabaseManager::instance();
    records.initialize(GameDatabaseManager::eMode::File, bench::randomBase64(32), bench::randomBase64(16));
    records.loadOrCreate();
    engine::Log::setEnabled(true);

    makeCanvas("RootCanvas", eTag::RootCanvas, 0);
    makeCanvas("MessageBoxCanvas", eTag::MessageBoxCanvas, 10);
    makeCanvas("TutorialCanvas", eTag::TutorialCanvas, 20);
    engine::Canvas* block = makeCanvas("ScreenBlock", eTag::ScreenBlock, 30);
    block->gameObject()->addComponent<engine::Image>()->setColor(engine::Color::clear());
    block->gameObject()->addComponent<engine::CanvasGroup>();
    WindowTemplates::registerAll();
    GameUIManager::instance()->initialize(eTag::RootCanvas, eTag::MessageBoxCanvas, eTag::TutorialCanvas,
                                          eTag::ScreenBlock);

    auto* game = engine::GameObject::create("CoreGame")->addComponent<CoreGame>();
    auto* system = engine::GameObject::create("AdGoldRewardSystem")->addComponent<AdGoldRewardSystem>();
    game->setAdGoldRewardSystem(system);
    GameManager::instance()->setMode(GameManager::eMode::Core);
    GameManager::instance()->setCoreGame(game);
    offer = system;
    reopenOffer();
  }
  ~Screen() {
    engine::Runtime::reset();
    std::filesystem::remove_all(dataDir);
  }

  // Opens the offer again, with its whole time ahead.
  void reopenOffer() {
    offer->startSchedule(0.0f);
    for (int frame = 0; frame < 4; ++frame) engine::Runtime::step(kFrame);
  }
};

// Counts the label's rebuild notices: one per change of its text.
struct LabelWrites {
  int count = 0;
  void onWrite() { ++count; }
};

void runFrames(benchmark::State& state, Screen& screen, engine::Text* label) {
  LabelWrites writes;
  if (label) label->registerDirtyVerticesCallback({&writes, &LabelWrites::onWrite});
  for (int frame = 0; frame < 60; ++frame) engine::Runtime::step(kFrame);

  std::uint64_t allocations = 0;
  std::uint64_t quietAllocations = 0;
  std::int64_t quietFrames = 0;
  int writesSeen = 0;
  for (auto _ : state) {
    // The offer stays open 60 s; it is opened again, untimed, before it closes.
    if (screen.offer->remainTime() < 2.0f) {
      state.PauseTiming();
      screen.reopenOffer();
      writesSeen = writes.count;
      state.ResumeTiming();
    }
    const std::uint64_t before = bench::allocationCount();
    engine::Runtime::step(kFrame);
    const std::uint64_t made = bench::allocationCount() - before;
    allocations += made;
    if (writes.count == writesSeen) {
      quietAllocations += made;
      ++quietFrames;
    }
    writesSeen = writes.count;
  }
  if (label) label->unregisterDirtyVerticesCallback({&writes, &LabelWrites::onWrite});
  const double frames = static_cast<double>(state.iterations());
  state.counters["allocs/frame"] = static_cast<double>(allocations) / frames;
  state.counters["allocs/quiet frame"] =
      quietFrames > 0 ? static_cast<double>(quietAllocations) / static_cast<double>(quietFrames) : 0.0;
  state.counters["writes/frame"] = static_cast<double>(writes.count) / frames;
}

void BM_MainScreenFrame(benchmark::State& state) {
  Screen screen;
  UIGameWindowCreateData data;
  WindowHelper::openMainWindow(data);
  auto* main = GameUIManager::instance()->getWindow<UIMainWindow>("UIMainWindow");
  if (!main) {
    state.SkipWithError("no main window");
    return;
  }
  engine::Text* countdown = nullptr;
  for (engine::Text* text : main->gameObject()->getComponentsInChildren<engine::Text>(true)) {
    if (text->name() == "TextAdGoldRewardLimitTime") countdown = text;
  }
  runFrames(state, screen, countdown);
}
BENCHMARK(BM_MainScreenFrame)->Unit(benchmark::kNanosecond);

// The same harbour root and window manager, no window open.
void BM_NoWindowFrame(benchmark::State& state) {
  Screen screen;
  runFrames(state, screen, nullptr);
}
BENCHMARK(BM_NoWindowFrame)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
