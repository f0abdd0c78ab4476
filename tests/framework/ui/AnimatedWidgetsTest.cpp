/*
 * Checks UI widgets that animate over several frames: a mover between anchors, a transform morph,
 * a shaker, an alpha pulse and a flight of gained items. The tests build named objects, start a
 * widget and step the runtime by fixed times, so positions and counts can be worked out
 * beforehand. The end of an animation is read from callbacks, from the widget's state, or from its
 * object no longer being found, which can take further frames after the last callback.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/Widget/ItemGainEvent.h"
#include "framework/ui/Widget/UIMoveTransform.h"
#include "framework/ui/Widget/UIShaker.h"
#include "framework/ui/Widget/UITransformObject.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class AnimatedWidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Runtime::step(0.1f); }
  // The RectTransform is added before transform() is used; the tests that cast transform() to
  // RectTransform rely on that.
  GameObject* at(const std::string& name, Vector3 position) {
    auto* object = GameObject::create(name);
    object->addComponent<engine::RectTransform>();
    object->transform()->setPosition(position);
    return object;
  }
  engine::RuntimeScope scope;
};

TEST_F(AnimatedWidgetsTest, MoveTransformLoopsFromItsStartAnchorAndToggleTurnsBack) {
  auto* panel = at("Mover", {0, 0, 0})->addComponent<Tamlib::UIMoveTransform>();
  panel->m_target = at("Target", {0, 0, 0})->transform();
  panel->m_from = at("From", {0, 0, 0})->transform();
  panel->m_to = at("To", {4, 0, 0})->transform();
  // 4 units in 0.5 s is 8 per second, or 0.8 for each step of 0.1 s.
  panel->m_moveTime = 0.5f;
  int arrivals = 0;
  panel->play(true, [&] { ++arrivals; });
  std::vector<float> xs;
  for (int i = 0; i < 12; ++i) {
    engine::Runtime::step(0.1f);
    xs.push_back(panel->m_target->position().x);
  }
  // One loop takes six steps, five to travel and one to report, so twelve steps give two arrivals.
  EXPECT_EQ(arrivals, 2);
  EXPECT_TRUE(panel->isMoving());
  // 0.8 per step; 4 reached on the 5th step, reported done on the 6th, then replay from 0
  EXPECT_NEAR(xs[4], 4.0f, 1e-5f);
  EXPECT_NEAR(xs[5], 4.0f, 1e-5f);
  EXPECT_NEAR(xs[6], 0.8f, 1e-5f) << "no ping-pong: the loop starts again at its start anchor";

  int ends = 0;
  panel->toggle([&] { ++ends; });  // after play: the reverse move, not looping
  // Ten steps last 1 s, twice the move time. A looping move would have started over by then; this
  // one ends once and stays.
  for (int i = 0; i < 10; ++i) engine::Runtime::step(0.1f);
  EXPECT_TRUE(panel->isFromPosition());
  EXPECT_FALSE(panel->isMoving());
  EXPECT_EQ(ends, 1);
  panel->toggle(nullptr);
  for (int i = 0; i < 10; ++i) engine::Runtime::step(0.1f);
  EXPECT_TRUE(panel->isToPosition());
  // Places the target at once, with no step needed.
  panel->setFromPosition();
  EXPECT_TRUE(panel->isFromPosition());
}

TEST_F(AnimatedWidgetsTest, MorphOfZeroTimeLandsAtOnceAndADoneDestroyRemovesOnlyItself) {
  auto* src = at("Src", {0, 0, 0});
  auto* dest = at("Dest", {10, 5, 0});
  static_cast<engine::RectTransform*>(dest->transform())->setSizeDelta({30, 40});
  dest->transform()->setLocalScale({2, 2, 2});
  dest->transform()->setLocalRotation(engine::Quaternion::euler(0, 0, 90));
  auto* morph = Tamlib::UITransformObject::create(nullptr);
  std::vector<bool> reports;
  // With zero time the whole morph happens inside start(): the single report is already the final
  // one, before any frame has run.
  morph->start(src->transform(), dest->transform(), 0.0f, true, [&](bool done) { reports.push_back(done); });
  EXPECT_EQ(reports, std::vector<bool>{true});
  EXPECT_EQ(src->transform()->position(), (Vector3{10, 5, 0}));
  EXPECT_EQ(src->transform()->localScale(), (Vector3{2, 2, 2}));
  EXPECT_EQ(static_cast<engine::RectTransform*>(src->transform())->sizeDelta(), (engine::Vector2{30, 40}));
  EXPECT_TRUE(src->transform()->localRotation() == dest->transform()->localRotation());
  // The morph's own object is removed by the next frame, while the object it moved stays.
  engine::Runtime::step(0.1f);
  EXPECT_EQ(GameObject::find("UITransformObject"), nullptr);
  EXPECT_NE(GameObject::find("Src"), nullptr);
}

TEST_F(AnimatedWidgetsTest, MorphShowsTheStartStateFirstThenInterpolates) {
  auto* src = at("Src", {0, 0, 0});
  auto* dest = at("Dest", {10, 0, 0});
  auto* morph = Tamlib::UITransformObject::create(nullptr);
  std::vector<float> xs;
  // The first report comes from start() itself, with the source still at 0.
  morph->start(src->transform(), dest->transform(), 1.0f, false, [&](bool) { xs.push_back(src->transform()->position().x); });
  EXPECT_EQ(xs.front(), 0.0f);
  // The morph needs about ten steps; the cap of 40 keeps the loop finite if it never ends.
  for (int i = 0; i < 40 && morph->isMorphing(); ++i) engine::Runtime::step(0.1f);
  EXPECT_FALSE(morph->isMorphing());
  EXPECT_EQ(src->transform()->position().x, 10.0f);
  // More than three reports show that the source passed through positions in between instead of
  // jumping to the end.
  EXPECT_GT(xs.size(), 3u);
}

TEST_F(AnimatedWidgetsTest, ShakerWidgetRestartsFromTheSpotOfTheFirstRun) {
  auto* object = at("Shaken", {3, 3, 0});
  auto* shaker = object->addComponent<Tamlib::UIShaker>();
  shaker->m_data.shakeDir = {1, 1, 0};
  shaker->m_data.shakeTime = 1.0f;
  shaker->m_data.count = -1;
  engine::Runtime::step(0.1f);
  shaker->run();
  engine::Runtime::step(0.1f);
  shaker->run();  // stops (back at the origin) and starts again from there
  engine::Runtime::step(0.1f);
  shaker->stop();
  // Had the second run taken the shaken spot as its origin, stop() would leave the object off (3,
  // 3, 0).
  EXPECT_EQ(object->transform()->localPosition(), (Vector3{3, 3, 0}));
}

// Outside the test because Coin::pushPool() cannot reach a test's locals. A test that reads it
// must set it to zero first.
int coinsReturned = 0;

TEST_F(AnimatedWidgetsTest, PingPongAlphaPulsesTheGraphicKeepingItsColour) {
  auto* object = at("Pulse", {0, 0, 0});
  auto* image = object->addComponent<engine::Image>();
  image->setColor({0.2f, 0.4f, 0.6f, 1.0f});
  auto* pulse = object->addComponent<Tamlib::UIPingPongAlpha>();
  pulse->m_graphic = image;
  pulse->m_pingPongTime = 0.5f;
  // Each extreme starts at the opposite end, so the alphas seen have to pull them apart.
  float lowest = 1.0f, highest = 0.0f;
  for (int i = 0; i < 30; ++i) {
    engine::Runtime::step(0.1f);
    lowest = std::min(lowest, image->color().a);
    highest = std::max(highest, image->color().a);
    // Compared exactly, since the pulse may change the alpha but must hand the other channels back
    // untouched.
    EXPECT_EQ(image->color().r, 0.2f);
  }
  EXPECT_LE(lowest, 0.01f);
  EXPECT_GE(highest, 0.99f);
}

// Counts the return instead of doing it, so the coin's object is left as it is.
struct Coin : Tamlib::BasePool {
  void pushPool() override { ++coinsReturned; }
};

// Supplies the items for the event: a new coin for each call, or null for the pool name "none",
// which stands for an item that cannot be made.
struct CoinFlight : Tamlib::ItemGainEvent {
  Tamlib::BasePool* createItemObject(int, const std::string& poolName) override {
    if (poolName == "none") return nullptr;
    return GameObject::create("Coin")->addComponent<Coin>();
  }
};

TEST_F(AnimatedWidgetsTest, ItemGainFlightReportsEachItemPulsesAndEndsAfterTheLastPulse) {
  // A fixed seed makes the random part of the flight the same on every run.
  engine::Random::initState(11);
  Tamlib::ItemGainEvent::Data data;
  data.startObject = at("Start", {0, 0, 0});
  data.destObject = at("Dest", {0, 10, 0});
  data.moveSpeed = 20.0f;  // 0.5 s of unscaled flight
  data.eventCount = 5;
  data.isRotation = true;
  data.rotationSpeed = 90.0f;
  int done = 0;
  coinsReturned = 0;
  engine::Time::setTimeScale(2.0f);  // delays are scaled, flights are not
  auto* flight = Tamlib::ItemGainEvent::create<CoinFlight>(data, [&] { ++done; });
  EXPECT_TRUE(flight->isAnimationSizeDelta());
  int pulses = 0;
  bool wasBig = false;
  int frames = 0;
  float firstDoneAt = -1.0f;
  int lastDoneFrame = -1;
  // The event's own object disappearing ends the loop; the cap of 200 frames, 10 s, stops it if
  // that never happens.
  while (GameObject::find("ItemGainEvent") && frames < 200) {
    engine::Runtime::step(0.05f);
    ++frames;
    if (done > 0 && firstDoneAt < 0) firstDoneAt = 0.05f * frames;
    if (done == 5 && lastDoneFrame < 0) lastDoneFrame = frames;
    bool big = data.destObject->transform()->localScale().x > 1.0f;
    // Counts the change from normal to big, so a pulse lasting several frames counts once. Pulses
    // that overlap merge into one, which is why at least one is expected and not five.
    if (big && !wasBig) ++pulses;
    wasBig = big;
  }
  EXPECT_EQ(done, 5);
  EXPECT_EQ(coinsReturned, 5) << "every coin went back to its pool";
  EXPECT_GE(pulses, 1);
  EXPECT_EQ(data.destObject->transform()->localScale(), (Vector3{1, 1, 1}));
  // the first arrival: at most 0.1 s of real delay plus 0.5 s of flight
  EXPECT_GE(firstDoneAt, 0.5f - 1e-4f);
  // 0.1 s of delay and 0.5 s of flight make 0.6 s, and one more step of 0.05 s gives 0.65 s,
  // because arrivals are noticed at frame ends.
  EXPECT_LE(firstDoneAt, 0.65f + 1e-4f);
  EXPECT_EQ(GameObject::find("ItemGainEvent"), nullptr);
  // arrival, two frames of pulse (up, down), then the destroy in the frame after
  EXPECT_EQ(frames, lastDoneFrame + 3) << "the event ends after the last item's pulse, not at its arrival";
}

TEST_F(AnimatedWidgetsTest, ItemsThatCannotBeMadeFinishAtOnceAndNoItemsEndAtOnce) {
  Tamlib::ItemGainEvent::Data data;
  data.startObject = at("Start", {0, 0, 0});
  data.destObject = at("Dest", {0, 10, 0});
  data.eventCount = 3;
  data.poolName = "none";
  int done = 0;
  Tamlib::ItemGainEvent::create<CoinFlight>(data, [&] { ++done; });
  for (int i = 0; i < 6; ++i) engine::Runtime::step(0.05f);
  // An item that came back null still reports as done. Without that the count would stay short of
  // three and the event would never end.
  EXPECT_EQ(done, 3);
  EXPECT_EQ(GameObject::find("ItemGainEvent"), nullptr);

  data.eventCount = 0;
  // With no items there is no arrival to trigger the end, so the event has to finish by itself,
  // within one step.
  Tamlib::ItemGainEvent::create<CoinFlight>(data, nullptr);
  engine::Runtime::step(0.05f);
  EXPECT_EQ(GameObject::find("ItemGainEvent"), nullptr);
}

}  // namespace
