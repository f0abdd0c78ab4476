/*
 * Exercises the hold button with simulated presses and game time. A press starts a delayed repeat,
 * each repeat and the final click call upgradeCallback, and the callback notes the time since the
 * press. The tests compare those times, then check what ends or pauses the repeat: a release, a
 * second press, a time scale of 0, or an inactive object.
 */
#include "game/screens/widgets/UIUpgradeButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Input.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/field/root/FieldTemplates.h"
#include "game/screens/manager/WindowLayout.h"
#include "tests/game/screens/ScreenFixture.h"

namespace screens_test {
namespace {

// A hold button on the root canvas whose upgrades are counted with the game time they came
// at, and a host panel the repeat may run on instead of the button.
class UIUpgradeButtonTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    host = WindowLayout::rect(*rootCanvas->gameObject(), "Host", {400.0f, 400.0f}, {0.0f, 0.0f})->gameObject();
    engine::Image* image = WindowLayout::panel(*host, "HoldButton", {200.0f, 100.0f}, {0.0f, 0.0f});
    {
      TemplateBuild build(*image->gameObject());
      image->gameObject()->addComponent<engine::Button>();
      button = image->gameObject()->addComponent<UIUpgradeButton>();
    }
    button->upgradeCallback = [this] { upgrades.push_back(engine::Time::time() - pressedAt); };
    center = buttonCenter("HoldButton");
  }

  void press() {
    engine::Input::press(center);
    frame();
    // Taken after the frame that delivers the press, so the noted times count from when the button
    // saw it.
    pressedAt = engine::Time::time();
  }
  void release() {
    engine::Input::release(center);
    frame();
  }
  // Holds the press for `seconds` of frames, then releases.
  void hold(float seconds) {
    press();
    // One frame fewer, because release() runs the last one. The click thus lands about `seconds`
    // after pressedAt.
    frames(static_cast<int>(seconds / kFrame) - 1);
    release();
  }

  engine::GameObject* host = nullptr;
  UIUpgradeButton* button = nullptr;
  engine::Vector2 center;
  float pressedAt = 0.0f;
  std::vector<float> upgrades;  // seconds after the press
};

TEST_F(UIUpgradeButtonTest, AHoldRepeatsAfterAFifthOfASecondThenEveryTenthAndTheReleaseClicksOnce) {
  // The next repeat would be due at 0.5 s, so releasing at 0.45 s keeps the click distinct from
  // the repeats.
  hold(0.45f);
  ASSERT_EQ(upgrades.size(), 4u) << "three repeats and the click";
  EXPECT_NEAR(upgrades[0], 0.2f, kFrame);
  EXPECT_NEAR(upgrades[1], 0.3f, kFrame);
  EXPECT_NEAR(upgrades[2], 0.4f, kFrame);
  EXPECT_NEAR(upgrades[3], 0.45f, kFrame) << "the click of the release";
  frames(20);
  EXPECT_EQ(upgrades.size(), 4u) << "the release ended the repeat";

  upgrades.clear();
  hold(0.125f);
  EXPECT_EQ(upgrades.size(), 1u) << "a short tap is the click alone";
}

TEST_F(UIUpgradeButtonTest, ASecondPressOnlyStopsTheRepeat) {
  press();
  frames(10);  // 0.3 s: two repeats
  ASSERT_EQ(upgrades.size(), 2u);
  // Pressed again with no release in between, so no click can add to the count.
  engine::Input::press(center);
  frame();
  frames(20);
  EXPECT_EQ(upgrades.size(), 2u) << "no repeat after the second press";
  EXPECT_FALSE(button->isRepeating());
}

TEST_F(UIUpgradeButtonTest, TheRepeatCountsGameTimeAndStopsWithItsHost) {
  enum class Stop { TimeScale, ButtonObject, OwnerObject };
  struct Case {
    const char* name;
    Stop stop;
  };
  const Case cases[] = {
      {"time scale 0", Stop::TimeScale},
      {"the button's object deactivated", Stop::ButtonObject},
      {"the owner's object deactivated", Stop::OwnerObject},
  };
  // Called with false, it undoes the stop. The time scale is global and would otherwise stay 0 for
  // the following cases.
  auto set = [this](Stop stop, bool stopped) {
    switch (stop) {
      case Stop::TimeScale:
        engine::Time::setTimeScale(stopped ? 0.0f : 1.0f);
        break;
      case Stop::ButtonObject:
        button->gameObject()->setActive(!stopped);
        break;
      case Stop::OwnerObject:
        host->setActive(!stopped);
        break;
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    upgrades.clear();
    // Only the owner case sets an owner; a plain MonoBehaviour is enough to carry the repeat. The
    // other cases reset it to null.
    button->owner = c.stop == Stop::OwnerObject ? host->addComponent<engine::MonoBehaviour>() : nullptr;
    press();
    // Ten frames are about 0.3 s, so seven end between the first repeat at 0.2 s and the second.
    frames(7);  // the first repeat
    ASSERT_EQ(upgrades.size(), 1u);
    set(c.stop, true);
    frames(20);
    EXPECT_EQ(upgrades.size(), 1u) << "no repeat while stopped";
    set(c.stop, false);
    release();
  }
}

}  // namespace
}  // namespace screens_test
