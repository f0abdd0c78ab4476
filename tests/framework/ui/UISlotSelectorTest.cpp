/*
 * Steps a slot reel frame by frame and checks where its slots stand, which phase it is in and
 * which item ends in the middle. build() makes the slots, hands them to the selector and
 * initializes it with a template for the slot contents. After run(), the tests advance time
 * themselves and read the positions and the phase after a step.
 */
#include "framework/ui/SlotSelector/UISlotSelector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace {

using Tamlib::UISlotSelector;

// Slot content that can be told apart by a number. It starts as the buffer index and is
// overwritten by copy(), which expects the other item to be a Face too.
struct Face : Tamlib::UISlotSelectorNodeItem {
  void initialize(engine::Transform* parent, int bufferIndex) override {
    UISlotSelectorNodeItem::initialize(parent, bufferIndex);
    face = bufferIndex;
  }
  void copy(UISlotSelectorNodeItem* other) override { face = static_cast<Face*>(other)->face; }
  int face = -1;
};

class UISlotSelectorTest : public ::testing::Test {
 protected:
  void build(int slots) {
    engine::Templates::add(path, [](engine::GameObject& root) {
      root.addComponent<engine::RectTransform>();
      root.addComponent<Face>();
    });
    auto* object = engine::GameObject::create("Reel");
    object->addComponent<engine::RectTransform>();
    selector = object->addComponent<UISlotSelector>();
    for (int i = 0; i < slots; ++i) {
      auto* slot = engine::GameObject::create("Slot" + std::to_string(i), object->transform());
      slot->addComponent<engine::RectTransform>()->setSizeDelta({50, 100});
      selector->m_maskNodeList.push_back(slot->addComponent<Tamlib::UISlotSelectorNode>());
    }
    // The template must be registered and the slots listed before this call, because initialize
    // works from both.
    selector->initialize(engine::Templates::find(path));
  }
  std::vector<float> heights() const {
    std::vector<float> ys;
    for (auto* node : selector->nodes()) ys.push_back(node->transform()->localPosition().y);
    return ys;
  }
  // The template registry is reached through static calls and does not belong to the fixture, so
  // the entry is taken out again after each test.
  void TearDown() override { engine::Templates::remove(path); }

  engine::RuntimeScope scope;
  const char* path = "UI/Test/SlotFace";
  UISlotSelector* selector = nullptr;
};

TEST_F(UISlotSelectorTest, LaysOutTheSlotsHeadFirstFromTheLastEditorSlot) {
  build(5);
  // The slots are 100 high, which gives the spacing, and the third of five sits at 0. With four
  // slots the head is also at 200, so the row then ends at -100 and is not centred.
  EXPECT_EQ(heights(), (std::vector<float>{200, 100, 0, -100, -200}));
  EXPECT_EQ(selector->nodes().front(), selector->m_maskNodeList.back());
  EXPECT_EQ(selector->lastNodePos().y, -200.0f);
  EXPECT_FALSE(selector->isRunning());
  for (int i = 0; i < 5; ++i) EXPECT_NE(selector->getMaskNodeItem(i), nullptr);
}

TEST_F(UISlotSelectorTest, FourSlotsAndTheFirstMoveWrapsTheBottomSlot) {
  build(4);
  EXPECT_EQ(heights(), (std::vector<float>{200, 100, 0, -100}));
  auto* bottom = selector->nodes().back();
  // After 0.1 s this acceleration would give a speed of 10. The default maximum cuts it to 1, so
  // the cap decides the distance moved.
  selector->m_initA = 100.0f;
  selector->run(nullptr, nullptr);
  engine::Runtime::step(0.1f);  // v = 1 (max), offset 0.1
  EXPECT_EQ(selector->nodes().front(), bottom) << "the bottom slot sits at the last position and wraps at once";
  // The sums repeat the order of the moves because the floats are compared exactly; a shortened
  // 299.9f could differ in the last bit.
  EXPECT_EQ(heights(), (std::vector<float>{(200 - 0.1f) + 100, 200 - 0.1f, 100 - 0.1f, 0 - 0.1f})) << "placed above the head after the head moved";
}

TEST_F(UISlotSelectorTest, RunsThroughThePhasesAndLandsTheChosenItemInTheMiddle) {
  engine::Random::initState(3);
  build(5);
  auto* chosen = engine::GameObject::create("Chosen")->addComponent<Face>();
  // The slots carry 0 to 4, so a 42 in the middle can have come only from this item.
  chosen->face = 42;
  // Speed grows by 50 per 0.05 s frame and reaches the maximum of 500 after ten, where a frame
  // moves the reel 25, a quarter of a slot.
  selector->m_initA = 1000.0f;
  selector->m_maxV = 500.0f;
  selector->m_constantStepTime = 0.5f;
  int callbacks = 0;
  std::vector<UISlotSelector::eStep> steps;
  selector->run(chosen, [&] { ++callbacks; });
  // The limit of 200 frames keeps a reel that does not stop from hanging the test. Repeated phases
  // are stored once.
  for (int i = 0; i < 200 && selector->isRunning(); ++i) {
    engine::Runtime::step(0.05f);
    if (steps.empty() || steps.back() != selector->step()) steps.push_back(selector->step());
  }
  using S = UISlotSelector::eStep;
  EXPECT_EQ(steps.front(), S::Acceleration);
  EXPECT_NE(std::find(steps.begin(), steps.end(), S::Constant), steps.end());
  EXPECT_NE(std::find(steps.begin(), steps.end(), S::Select), steps.end());
  EXPECT_EQ(steps.back(), S::None);
  EXPECT_EQ(callbacks, 1);
  ASSERT_NE(selector->selectNode(), nullptr);
  EXPECT_EQ(selector->selectNode()->transform()->localPosition().y, 0.0f) << "lands exactly in the middle";
  EXPECT_EQ(static_cast<Face*>(selector->selectNode()->nodeItem())->face, 42);
  // One frame past the end, to show that the callback is not called again.
  engine::Runtime::step(0.05f);
  EXPECT_EQ(callbacks, 1);
}

TEST_F(UISlotSelectorTest, WithTheDefaultsTheSlowDownEndsOnItsFirstFrame) {
  build(5);
  selector->m_initA = 10.0f;
  selector->m_constantStepTime = 0.1f;
  selector->run(nullptr, nullptr);
  std::vector<UISlotSelector::eStep> steps;
  for (int i = 0; i < 10; ++i) {
    engine::Runtime::step(0.1f);
    steps.push_back(selector->step());
  }
  using S = UISlotSelector::eStep;
  auto deceleration = std::find(steps.begin(), steps.end(), S::Deceleration);
  // Both checks come before the read below: the phase must have occurred, and a later frame must
  // have been recorded, or the iterator would point past the data.
  ASSERT_NE(deceleration, steps.end());
  ASSERT_NE(deceleration + 1, steps.end());
  EXPECT_NE(*(deceleration + 1), S::Deceleration) << "a speed of at most 1 is at or below 100";
}

}  // namespace
