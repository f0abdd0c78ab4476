/*
 * Feeds presses and releases through the engine's input to a full-screen flick area and checks
 * which direction event fires. Each case builds its own canvas and area in a fresh runtime scope,
 * then swipes once.
 */
#include "app/debug/UIDebugFlick.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace {

TEST(UIDebugFlick, AQuickLongVerticalSwipeFiresItsDirection) {
  struct Case {
    const char* name;
    engine::Vector2 press;
    engine::Vector2 release;
    float seconds;
    std::string fired;
  };
  // Against the two swipes that fire, each other case changes one thing: 0.4 s is too slow, 100
  // units are too short, and a sideways swipe has no vertical length.
  const Case cases[] = {
      {"Up200In0.3", {540, 800}, {540, 1000}, 0.3f, "up"},
      {"Down200In0.3", {540, 1000}, {540, 800}, 0.3f, "down"},
      {"Up200In0.4", {540, 800}, {540, 1000}, 0.4f, ""},
      {"Up100In0.3", {540, 800}, {540, 900}, 0.3f, ""},
      {"Sideways200In0.3", {400, 800}, {600, 800}, 0.3f, ""},
  };
  engine::Screen::setResolution(1080, 1920);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::RuntimeScope scope;
    // A full-screen overlay target carrying the flick.
    engine::GameObject* canvas = engine::GameObject::create("Canvas");
    canvas->addComponent<engine::Canvas>();
    engine::GameObject* area = engine::GameObject::create("FlickArea", canvas->transform());
    auto* rect = area->addComponent<engine::RectTransform>();
    rect->setAnchorMin({0.0f, 0.0f});
    rect->setAnchorMax({1.0f, 1.0f});
    // With the anchors in opposite corners, a size delta of zero gives the area its parent's full
    // size, so each press lands on it.
    rect->setSizeDelta({0.0f, 0.0f});
    area->addComponent<engine::Image>();
    auto* flick = area->addComponent<GameDebug::UIDebugFlick>();
    // Both events append to one string, so a wrong direction or a second firing ("upup") fails the
    // comparison too.
    std::string fired;
    flick->flickUpEvent += [&fired] { fired += "up"; };
    flick->flickDownEvent += [&fired] { fired += "down"; };
    engine::Runtime::step(1.0f / 32.0f);

    engine::Input::press(c.press);
    engine::Runtime::step(1.0f / 32.0f);
    engine::Input::release(c.release);
    // The release is handed in before this step, so the step's length is the time the swipe took.
    engine::Runtime::step(c.seconds);
    EXPECT_EQ(fired, c.fired);
  }
}

}  // namespace
