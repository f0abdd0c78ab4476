// The window stack's per-frame cost (window event hosts, the UI's input phase) and the cost
// of routing one tap through a screen of buttons, beside the plain walk over its targets.
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/Sample/UISampleEvents.h"
#include "framework/ui/UIWindowEvent.h"

namespace {

struct Host : Tamlib::UIEvent::UIWindowEvent {};

// `buttons` buttons of 40 x 40 in a grid over two canvases, under a canvas group each.
void buildScreen(int buttons, int* clicks) {
  for (int c = 0; c < 2; ++c) {
    engine::GameObject* canvasObject = engine::GameObject::create("Canvas");
    canvasObject->addComponent<engine::Canvas>()->setSortingOrder(c);
    engine::GameObject* panel = engine::GameObject::create("Panel", canvasObject->transform());
    panel->addComponent<engine::RectTransform>();
    panel->addComponent<engine::CanvasGroup>();
    for (int i = c; i < buttons; i += 2) {
      engine::GameObject* object = engine::GameObject::create("Button", panel->transform());
      auto* rect = object->addComponent<engine::RectTransform>();
      rect->setSizeDelta({40.0f, 40.0f});
      rect->setAnchoredPosition({static_cast<float>(i % 20) * 50.0f - 500.0f, static_cast<float>(i / 20) * 50.0f - 900.0f});
      object->addComponent<engine::Image>();
      object->addComponent<engine::Button>()->onClick() += [clicks] { ++*clicks; };
    }
  }
}

void BM_WindowFrame(benchmark::State& state) {
  const int hosts = static_cast<int>(state.range(0));
  engine::Runtime::reset();
  int clicks = 0;
  buildScreen(200, &clicks);
  for (int i = 0; i < hosts; ++i) {
    auto* host = engine::GameObject::create("Window")->addComponent<Host>();
    host->addEvent("Alpha", std::make_unique<Tamlib::UIEvent::Sample::UIAlphaEvent>());
    host->addEvent("Scale", std::make_unique<Tamlib::UIEvent::Sample::UIScaleEvent>());
    host->addEvent("Delay", std::make_unique<Tamlib::UIEvent::Sample::UIDelayEvent>());
    // One long fade per window keeps a state running every frame.
    auto* group = host->gameObject()->addComponent<engine::CanvasGroup>();
    host->runEvent("Alpha", std::make_shared<Tamlib::UIEvent::Sample::UIAlphaEventArgs>(
                                nullptr, nullptr, group, 0.0f, 1.0f, 1.0e9f));
  }
  for (int i = 0; i < 8; ++i) engine::Runtime::step(1.0f / 60.0f);

  std::uint64_t allocationsBefore = bench::allocationCount();
  for (auto _ : state) engine::Runtime::step(1.0f / 60.0f);
  std::uint64_t allocations = bench::allocationCount() - allocationsBefore;
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  engine::Runtime::reset();
}
BENCHMARK(BM_WindowFrame)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

// One tap and the frame that routes it. The screen stands still, so the event system's
// targets and their rectangles are reused from the tap before.
void BM_TapRouting(benchmark::State& state) {
  engine::Runtime::reset();
  int clicks = 0;
  buildScreen(static_cast<int>(state.range(0)), &clicks);
  engine::Runtime::step(1.0f / 60.0f);
  for (int i = 0; i < 2; ++i) {  // warm: the target list and both of Input's event lists grow once
    engine::Input::tap({90.0f, 60.0f});
    engine::Runtime::step(1.0f / 60.0f);
  }
  clicks = 0;
  std::uint64_t allocationsBefore = bench::allocationCount();
  for (auto _ : state) {
    engine::Input::tap({90.0f, 60.0f});  // the centre of button 1, near the bottom-left
    engine::Runtime::step(1.0f / 60.0f);
  }
  std::uint64_t allocations = bench::allocationCount() - allocationsBefore;
  state.counters["allocs/tap"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  if (clicks != static_cast<int>(state.iterations())) state.SkipWithError("a tap missed its button");
  engine::Runtime::reset();
}
BENCHMARK(BM_TapRouting)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same with one button moved before each tap, as a counter or overlay moves every
// frame: every rectangle is out of date, and only those drawn above the winner are redone.
void BM_TapRoutingAfterAMove(benchmark::State& state) {
  engine::Runtime::reset();
  int clicks = 0;
  buildScreen(static_cast<int>(state.range(0)), &clicks);
  engine::Transform* moving = engine::GameObject::find("Canvas/Panel")->transform()->getChild(5);
  engine::Runtime::step(1.0f / 60.0f);
  clicks = 0;
  float x = 0.0f;
  for (auto _ : state) {
    moving->setLocalPosition({x, 0.0f, 0.0f});
    x = x > 100.0f ? 0.0f : x + 1.0f;
    engine::Input::tap({90.0f, 60.0f});
    engine::Runtime::step(1.0f / 60.0f);
  }
  if (clicks != static_cast<int>(state.iterations())) state.SkipWithError("a tap missed its button");
  engine::Runtime::reset();
}
BENCHMARK(BM_TapRoutingAfterAMove)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The frame alone, with no tap: what the two above cost beyond routing.
void BM_FrameWithoutTap(benchmark::State& state) {
  engine::Runtime::reset();
  int clicks = 0;
  buildScreen(static_cast<int>(state.range(0)), &clicks);
  engine::Runtime::step(1.0f / 60.0f);
  for (auto _ : state) engine::Runtime::step(1.0f / 60.0f);
  engine::Runtime::reset();
}
BENCHMARK(BM_FrameWithoutTap)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The plain walk every tap used to make: each target's canvas found and its world corners
// worked out through its parents. The floor for routing without a cache.
void BM_PlainWalkOverTargets(benchmark::State& state) {
  engine::Runtime::reset();
  int clicks = 0;
  buildScreen(static_cast<int>(state.range(0)), &clicks);
  engine::Runtime::step(1.0f / 60.0f);
  for (auto _ : state) {
    float area = 0.0f;
    for (engine::Graphic* graphic : engine::Graphic::activeGraphics()) {
      if (!graphic->canvas()) continue;
      const engine::Rect rect = engine::EventSystem::screenRect(*graphic->rectTransform());
      area += rect.width * rect.height;
    }
    benchmark::DoNotOptimize(area);
  }
  engine::Runtime::reset();
}
BENCHMARK(BM_PlainWalkOverTargets)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
