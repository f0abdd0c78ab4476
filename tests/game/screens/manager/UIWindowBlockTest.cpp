/*
 * Checks that a UIWindowBlock keeps taps from what lies beneath it. The fixture lays a block over
 * a button of the same size, and both write to one list of calls, so the list shows who got a tap
 * and in what order. The single test taps the same point through each state of the block: without
 * callbacks, with them, disposed and inactive.
 */
#include "game/screens/manager/UIWindowBlock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "game/screens/manager/WindowLayout.h"

namespace {

constexpr float frame = 1.0f / 32.0f;

// A full-screen button under a full-screen block, on one canvas.
class UIWindowBlockTest : public ::testing::Test {
 protected:
  UIWindowBlockTest() {
    // The canvas size matches the panel's, so the tap at (540, 960) hits the centre of both.
    engine::Screen::setResolution(1080, 1920);
    engine::GameObject* canvas = engine::GameObject::create("Canvas");
    canvas->addComponent<engine::Canvas>();
    engine::Image* below = WindowLayout::panel(*canvas, "Below", {1080.0f, 1920.0f}, {0.0f, 0.0f});
    below->gameObject()->addComponent<engine::Button>()->onClick() += [this] { calls.push_back("button"); };
    // Added after the button, so it lies over it.
    block = WindowLayout::screenBlock(*canvas);
  }

  void tap() {
    engine::Input::tap({540.0f, 960.0f});
    engine::Runtime::step(frame);
  }

  engine::RuntimeScope scope;
  UIWindowBlock* block = nullptr;
  std::vector<std::string> calls;
};

TEST_F(UIWindowBlockTest, ABlockTakesTheTapWithOrWithoutCallbacksAndRunsThemInOrder) {
  tap();
  EXPECT_TRUE(calls.empty());  // no callbacks: the tap is swallowed

  block->addClickEvent([this] { calls.push_back("first click"); });
  block->addClickEvent([this] { calls.push_back("second click"); });
  block->addPointerUpEvent([this] { calls.push_back("release"); });
  tap();
  // The release comes first although it was registered last; the clicks keep the order in which
  // they were added.
  EXPECT_EQ(calls, (std::vector<std::string>{"release", "first click", "second click"}));

  calls.clear();
  block->Dispose();  // the callbacks go; the block still blocks
  tap();
  EXPECT_TRUE(calls.empty());

  block->setActive(false);
  tap();
  // Now the button gets the tap, which also proves that the silence before was the block's doing
  // and not a dead button.
  EXPECT_EQ(calls, std::vector<std::string>{"button"});
}

}  // namespace
