// One drawn frame of the screen at 1080 x 1920 with SDL's software renderer: a stand-in for a
// late-game main screen (200 images and 100 labels on canvases), beside an empty frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/display/Display.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Gives 25 * 8 = 200 images and 25 * 4 = 100 labels in the list. The benchmark's Arg(100) indexes
// that many labels, so fewer rows would make it read past the end of the vector.
constexpr int Rows = 25;  // 8 images and 4 labels a row

// Sets size and offset only; anchors and pivot keep their defaults, so the offset counts from the
// parent's default anchor point.
engine::RectTransform* place(GameObject* object, Vector2 size, Vector2 offset) {
  auto* rect = object->addComponent<engine::RectTransform>();
  rect->setSizeDelta(size);
  rect->setAnchoredPosition(offset);
  return rect;
}

// Without a sprite the image is left as a plain area of its colour.
engine::Image* image(engine::Transform* parent, Vector2 size, Vector2 offset, Color color,
                     std::shared_ptr<engine::Sprite> sprite = nullptr) {
  GameObject* object = GameObject::create("Image", parent);
  place(object, size, offset);
  auto* drawn = object->addComponent<engine::Image>();
  drawn->setColor(color);
  drawn->setSprite(std::move(sprite));
  return drawn;
}

engine::Text* label(engine::Transform* parent, Vector2 size, Vector2 offset, int fontSize, std::string text) {
  GameObject* object = GameObject::create("Label", parent);
  place(object, size, offset);
  auto* drawn = object->addComponent<engine::Text>();
  drawn->setFontSize(fontSize);
  drawn->setText(std::move(text));
  return drawn;
}

// Rows of a list over the whole screen, each with a panel, an icon with art, a button
// without art (a labelled placeholder), a gauge and badges, and four labels; one canvas
// for the list, one above it for the counters' bar.
std::vector<engine::Text*> buildMainScreen() {
  auto icon = std::make_shared<engine::Texture2D>(64, 64);
  std::vector<engine::Color32> pixels(64 * 64, engine::Color32{230, 190, 60, 255});
  // Every seventh pixel, 586 of the 4096, gets alpha 0, so the icon mixes opaque and transparent
  // pixels.
  for (int i = 0; i < 64 * 64; i += 7) pixels[static_cast<std::size_t>(i)].a = 0;  // some see-through
  icon->setPixels32(pixels);
  auto iconSprite = engine::Sprite::create(icon, {0.0f, 0.0f, 64.0f, 64.0f}, {0.5f, 0.5f});
  // Unlike the icon, this texture is never given pixels; all 25 buttons share its sprite.
  auto noArt = std::make_shared<engine::Texture2D>(4, 4);
  auto button = engine::Sprite::create(noArt, {0.0f, 0.0f, 4.0f, 4.0f}, {0.5f, 0.5f});
  button->setName("Btn_Upgrade");

  std::vector<engine::Text*> labels;
  GameObject* list = GameObject::create("List");
  list->addComponent<engine::Canvas>();
  GameObject* bar = GameObject::create("Bar");
  // The list keeps the default sorting order, so 1 draws the bar above it.
  bar->addComponent<engine::Canvas>()->setSortingOrder(1);
  for (int row = 0; row < Rows; ++row) {
    GameObject* panel = GameObject::create("Row", list->transform());
    // Row 0 is centred at 820 and row 24 at 820 - 72 * 24 = -908. With a height of 66 that leaves
    // 6 between rows, and the last one ends at -941, still inside the screen's -960.
    place(panel, {1040.0f, 66.0f}, {0.0f, 880.0f - 72.0f * static_cast<float>(row) - 60.0f});
    // Rows 0, 5, 10, 15 and 20 are faded, so the frame also includes groups whose alpha affects
    // their children.
    panel->addComponent<engine::CanvasGroup>()->setAlpha(row % 5 == 0 ? 0.8f : 1.0f);
    engine::Transform* at = panel->transform();
    // Created first, so that the row's other images and labels lie over it.
    image(at, {1040.0f, 66.0f}, {}, Color(0.95f, 0.93f, 0.88f, 0.9f));
    image(at, {60.0f, 60.0f}, {-480.0f, 0.0f}, Color::white(), iconSprite);
    image(at, {200.0f, 56.0f}, {400.0f, 0.0f}, Color(0.3f, 0.7f, 0.35f), button);
    image(at, {300.0f, 18.0f}, {-100.0f, -18.0f}, Color(0.2f, 0.2f, 0.25f));
    // 4 smaller than the gauge's background each way, which leaves a border of 2 around the fill.
    engine::Image* fill = image(at, {296.0f, 14.0f}, {-100.0f, -18.0f}, Color(0.3f, 0.7f, 1.0f));
    fill->setType(engine::Image::Type::Filled);
    // Runs from 0.0 to 0.9: row 7 is filled to 0.7, rows 0, 10 and 20 are empty, and none is full.
    fill->setFillAmount(static_cast<float>(row % 10) / 10.0f);
    image(at, {24.0f, 24.0f}, {-440.0f, 20.0f}, Color::red());
    image(at, {40.0f, 40.0f}, {250.0f, 0.0f}, Color::white(), iconSprite);
    image(at, {2.0f, 60.0f}, {280.0f, 0.0f}, Color(0.6f, 0.6f, 0.6f));
    // The push order fixes the indices: label k of a row is at 4 * row + k, so row 2's level text
    // is labels[9]. Arg(1) rewrites labels[0], the first label of row 0.
    labels.push_back(label(at, {300.0f, 30.0f}, {-250.0f, 14.0f}, 26, "Fishing spot " + std::to_string(row + 1)));
    labels.push_back(label(at, {120.0f, 30.0f}, {100.0f, 14.0f}, 22, "Lv. " + std::to_string(40 + row)));
    labels.push_back(label(at, {180.0f, 30.0f}, {400.0f, -10.0f}, 24, std::to_string(1 + row) + ".25 aa"));
    labels.push_back(label(at, {200.0f, 24.0f}, {-100.0f, 4.0f}, 18, std::string("+").append(std::to_string(12 * row)).append(" K/min")));
  }
  // Centred at 920 with a height of 80, the bar covers 880 to 960, the top edge of the screen, and
  // clears row 0, which ends at 853.
  image(bar->transform(), {1080.0f, 80.0f}, {0.0f, 920.0f}, Color(0.1f, 0.1f, 0.15f, 0.85f));
  return labels;
}

// The cost of presenting with no objects made, to be set against the full screen's time. The reset
// drops what an earlier benchmark left behind.
void BM_EmptyFrame(benchmark::State& state) {
  engine::Runtime::reset();
  if (!engine::Display::open(engine::Display::Mode::Offscreen, 1080, 1920)) {
    state.SkipWithError("no off-screen display");
    return;
  }
  for (auto _ : state) engine::Display::present();
  engine::Display::close();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

// Arg: labels whose text changes every frame (1: the gold counter; 100: every label).
void BM_MainScreenFrame(benchmark::State& state) {
  const int changing = static_cast<int>(state.range(0));
  engine::Runtime::reset();
  if (!engine::Display::open(engine::Display::Mode::Offscreen, 1080, 1920)) {
    state.SkipWithError("no off-screen display");
    return;
  }
  std::vector<engine::Text*> labels = buildMainScreen();
  // One step and one present before the timed loop keep first-frame work out of the result. The
  // loop itself presents without stepping, so game updates are not measured.
  engine::Runtime::step(1.0f / 60.0f);
  engine::Display::present();
  // Each frame appends its number to the saved original, not to the current text: "Lv. 40" becomes
  // "Lv. 401" and then "Lv. 402", so texts do not keep growing.
  std::vector<std::string> texts;
  for (const engine::Text* text : labels) texts.push_back(text->text());
  int frame = 0;
  // Taken after the scene and the saved texts exist, so their allocations are left out.
  const std::uint64_t allocationsBefore = bench::allocationCount();
  for (auto _ : state) {
    ++frame;
    // Building the new string is timed and its allocations counted, along with the label's own
    // work. The frame number makes the text differ from the previous frame's, so it is a real
    // change each time.
    for (int i = 0; i < changing; ++i) labels[static_cast<std::size_t>(i)]->setText(texts[static_cast<std::size_t>(i)] + std::to_string(frame));
    engine::Display::present();
  }
  const std::uint64_t allocations = bench::allocationCount() - allocationsBefore;
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  // The labels belong to the scene, so the pointers in the vector must not be used after the reset
  // below.
  engine::Display::close();
  engine::Runtime::reset();
}
BENCHMARK(BM_MainScreenFrame)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
