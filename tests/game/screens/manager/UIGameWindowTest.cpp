/*
 * Checks the events that animate a UIGameWindow: the alpha fade, the scale zoom and the delay.
 * Each test puts a bare window into a fresh runtime, starts an event with runEvent and steps the
 * runtime by fixed frames. The event's end callback raises a counter, which shows both when the
 * event ended and that it ended once. A window must have its events registered, through initialize
 * or initializeEvent, before runEvent can use them.
 */
#include "game/screens/manager/UIGameWindow.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "game/screens/manager/UIAlphaEvent.h"
#include "game/screens/manager/UIDelayEvent.h"
#include "game/screens/manager/UIScaleEvent.h"

namespace {

// A power of two, so sums of frames are exact in a float: 8 frames give exactly 0.25 seconds, and
// a test can name the very frame in which an event ends.
constexpr float frame = 1.0f / 32.0f;

class UIGameWindowTest : public ::testing::Test {
 protected:
  // Members are initialised before this body runs, so the runtime scope already exists when the
  // first objects are created.
  UIGameWindowTest() { makeWindow(); }

  // Points window and group at a new object. The table tests call it for each case, so no alpha or
  // running event carries over; the earlier window is left to the runtime.
  void makeWindow() {
    engine::GameObject* object = engine::GameObject::create("UITestWindow");
    group = object->addComponent<engine::CanvasGroup>();
    window = object->addComponent<UIGameWindow>();
  }

  // Steps until the event's end callback ran or `limit` frames passed; the frames stepped.
  static int framesUntil(const int& ends, int limit) {
    int frames = 0;
    // An event that ended before the call gives 0. One that never ends gives the limit, so the
    // test fails on the count instead of hanging.
    while (ends == 0 && frames < limit) {
      engine::Runtime::step(frame);
      ++frames;
    }
    return frames;
  }

  // Declared first, so it is destroyed after the other members.
  engine::RuntimeScope scope;
  UIGameWindow* window = nullptr;
  engine::CanvasGroup* group = nullptr;
  Tamlib::UIWindowCreateData createData;
};

TEST_F(UIGameWindowTest, InitializeRegistersTheFadeAndTheZoomAgainOnEveryOpening) {
  createData.isRecycleWindow = true;
  // Switched off beforehand, so the true expected below can only come from initialize.
  group->setInteractable(false);
  window->initialize(createData);
  EXPECT_EQ(window->eventCount(), 2);
  EXPECT_TRUE(group->interactable());  // the framework window's part ran first

  // A recycled window is disposed on closing and initialised again when reopened.
  window->Dispose();
  // Dispose has to empty the event list, so that the second initialize registers both events
  // afresh and the count is 2 again, not 4.
  EXPECT_EQ(window->eventCount(), 0);
  EXPECT_NO_THROW(window->initialize(createData));
  EXPECT_EQ(window->eventCount(), 2);
}

TEST_F(UIGameWindowTest, TheAlphaEventFadesOnScaledTimeAndEndsExactlyOnTheEndValue) {
  struct Case {
    const char* label;
    float duration;
    float timeScale;
    bool withGroup;
    int framesToEnd;  // 0: ends inside runEvent
    float alphaAfterOneFrame;
  };
  // The frame counts follow from duration / (frame * timeScale): 0.25 / (1/32) is 8 frames with
  // 1/8 = 0.125 alpha each, and at half the time scale 0.25 / (1/64) is 16 frames with 0.0625
  // each.
  const Case cases[] = {
      {"a quarter second at 32 frames a second", 0.25f, 1.0f, true, 8, 0.125f},
      {"half the time scale takes twice as long", 0.25f, 0.5f, true, 16, 0.0625f},
      {"no duration: the first update ends it", 0.0f, 1.0f, true, 1, 1.0f},
      {"no alpha group: ends at once", 0.25f, 1.0f, false, 0, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    makeWindow();
    window->initialize(createData);
    // Neither the start nor the end value of the fade, so an untouched alpha can be told from one
    // the event has set.
    group->setAlpha(0.5f);
    // The time scale belongs to the runtime, not to the window, so every case sets its own.
    engine::Time::setTimeScale(c.timeScale);
    int ends = 0;
    window->runEvent("Alpha", std::make_shared<UIAlphaEventArgs>(window->gameObject(), c.withGroup ? group : nullptr,
                                                                 0.0f, 1.0f, c.duration, [&ends] { ++ends; }));
    if (c.framesToEnd == 0) {
      EXPECT_EQ(ends, 1);
      EXPECT_FALSE(window->isEventRunning());
    } else {
      EXPECT_EQ(group->alpha(), 0.0f);  // the start alpha at once
      engine::Runtime::step(frame);
      EXPECT_FLOAT_EQ(group->alpha(), c.alphaAfterOneFrame);
      // The 1 is the frame stepped just above. With no duration that frame has already ended the
      // event, framesUntil gives 0 and the sum is 1.
      EXPECT_EQ(1 + framesUntil(ends, 100), c.framesToEnd);
      EXPECT_EQ(group->alpha(), 1.0f);
    }
    // One frame beyond the end shows that the callback doesn't run again and that the alpha stays
    // put.
    engine::Runtime::step(frame);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(group->alpha(), c.withGroup ? 1.0f : 0.5f);
  }
}

TEST_F(UIGameWindowTest, EventsStandStillWhileTheTimeScaleIsZero) {
  window->initialize(createData);
  engine::Time::setTimeScale(0.0f);
  int ends = 0;
  window->runEvent("Alpha", std::make_shared<UIAlphaEventArgs>(nullptr, group, 1.0f, 0.0f, 0.25f, [&ends] { ++ends; }));
  window->runEvent("Scale", std::make_shared<UIScaleEventArgs>(nullptr, window->gameObject(), engine::Vector3(1, 1, 1),
                                                               engine::Vector3(2, 2, 2), 0.25f, [&ends] { ++ends; }));
  // A whole second is four times either duration, so both events would be long over if they ran on
  // unscaled time.
  engine::Runtime::advance(1.0f, frame);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(group->alpha(), 1.0f);
  EXPECT_EQ(window->transform()->localScale(), engine::Vector3(1, 1, 1));
  EXPECT_TRUE(window->isEventRunning("Scale"));
}

TEST_F(UIGameWindowTest, TheScaleEventZoomsTheObjectAndSetsTheZoomScaleExactly) {
  window->initialize(createData);
  int ends = 0;
  engine::GameObject* icon = engine::GameObject::create("Icon", window->transform());
  window->runEvent("Scale", std::make_shared<UIScaleEventArgs>(nullptr, icon, engine::Vector3(1, 1, 1),
                                                               engine::Vector3(3, 2, 1), 0.25f, [&ends] { ++ends; }));
  EXPECT_EQ(icon->transform()->localScale(), engine::Vector3(1, 1, 1));
  for (int i = 0; i < 4; ++i) engine::Runtime::step(frame);
  // Halfway after 4 of 8 frames, each axis on its own: x is 1 + (3 - 1) / 2 = 2, y is 1 + (2 - 1)
  // / 2 = 1.5, and z keeps 1.
  EXPECT_EQ(icon->transform()->localScale(), engine::Vector3(2.0f, 1.5f, 1.0f));
  EXPECT_EQ(framesUntil(ends, 100), 4);
  EXPECT_EQ(icon->transform()->localScale(), engine::Vector3(3, 2, 1));

  // The object going away mid-zoom ends the event instead of touching it.
  ends = 0;
  window->runEvent("Scale", std::make_shared<UIScaleEventArgs>(nullptr, icon, engine::Vector3(1, 1, 1),
                                                               engine::Vector3(3, 2, 1), 0.25f, [&ends] { ++ends; }));
  engine::Object::destroy(icon);
  engine::Runtime::step(frame);
  engine::Runtime::step(frame);
  // The callback still runs, exactly once, so a caller waiting for the end of the zoom isn't left
  // hanging.
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(window->isEventRunning());
}

TEST_F(UIGameWindowTest, TheDelayWaitsOutItsTimeAndAnInactiveHostEndsEveryEventAtOnce) {
  struct Case {
    const char* label;
    const char* event;
    bool hostActive;
    int framesToEnd;  // 0: ends inside runEvent
  };
  const Case cases[] = {
      {"a 0.35 s delay ends in the frame that reaches it", "Delay", true, 12},  // 11/32 < 0.35 <= 12/32
      {"a fade on an inactive host", "Alpha", false, 0},
      {"a delay on an inactive host", "Delay", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    makeWindow();
    window->initializeEvent();  // the events without an opening
    // The delay is registered by hand under the name that runEvent looks up below.
    window->addEvent("Delay", std::make_unique<UIDelayEvent>());
    group->setAlpha(0.5f);
    window->gameObject()->setActive(c.hostActive);
    int ends = 0;
    Tamlib::UIEvent::EventArgsPtr args;
    // The label is a plain char pointer; wrapping it compares the text and not the addresses.
    if (std::string_view(c.event) == "Delay") {
      args = std::make_shared<UIDelayEventArgs>(nullptr, 0.35f, [&ends] { ++ends; });
    } else {
      args = std::make_shared<UIAlphaEventArgs>(nullptr, group, 0.0f, 1.0f, 0.25f, [&ends] { ++ends; });
    }
    window->runEvent(c.event, args);
    if (c.framesToEnd == 0) {
      EXPECT_EQ(ends, 1);
      EXPECT_FALSE(window->isEventRunning());
      // Not even the start alpha of 0 was applied, unlike on an active host.
      EXPECT_EQ(group->alpha(), 0.5f);  // nothing changed
      continue;
    }
    EXPECT_EQ(framesUntil(ends, 100), c.framesToEnd);
  }
}

}  // namespace
