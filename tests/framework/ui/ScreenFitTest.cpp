/*
 * Checks the components that adapt a UI to the screen: two that choose a canvas scaler's
 * width/height match, one that moves anchors to the safe area and one that sizes letterbox bars.
 * Each test walks a table of cases, sets the screen or the root rect first, then attaches the
 * component to a fresh object and reads the result back without stepping a frame. The screen
 * values therefore have to be in place before the component wakes.
 */
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/ui/ScreenFit/AutoReferenceResolutionMatch.h"
#include "framework/ui/ScreenFit/CanvasMatchWidthOrHeight.h"
#include "framework/ui/ScreenFit/SafeAreaApplyer.h"
#include "framework/ui/ScreenFit/UILetterBox.h"

namespace {

using engine::Screen;

class ScreenFitTest : public ::testing::Test {
 protected:
  engine::CanvasScaler* scalerOn(engine::GameObject* object) {
    object->addComponent<engine::RectTransform>();
    object->addComponent<engine::Canvas>();
    auto* scaler = object->addComponent<engine::CanvasScaler>();
    // Starts from 0.5, which no case expects, so a component that leaves the scaler alone fails on
    // both 0 and 1.
    scaler->setMatchWidthOrHeight(0.5f);
    return scaler;
  }
  engine::RuntimeScope scope;
};

TEST_F(ScreenFitTest, MatchesSwitchExactlyAtTheirBoundaries) {
  using Mode = CanvasMatchWidthOrHeight::eMode;
  struct Case {
    int width, height;
    float autoMatch;
    Mode mode;
    float modeMatch;
  } cases[] = {
      {1080, 2160, 0.0f, Mode::Portrait, 0.0f},   // r exactly 0.5
      {1080, 2159, 1.0f, Mode::Portrait, 0.0f},
      {1080, 1800, 1.0f, Mode::Portrait, 1.0f},   // W/H exactly 0.6
      {1080, 1920, 1.0f, Mode::Portrait, 0.0f},   // 0.5625
      {1800, 1080, 1.0f, Mode::Landscape, 0.0f},  // H/W exactly 0.6
      {1920, 1080, 1.0f, Mode::Landscape, 1.0f},
  };
  for (const Case& c : cases) {
    Screen::setResolution(c.width, c.height);
    auto* autoObject = engine::GameObject::create("Auto");
    auto* autoScaler = scalerOn(autoObject);
    autoObject->addComponent<AutoReferenceResolutionMatch>();
    EXPECT_EQ(autoScaler->matchWidthOrHeight(), c.autoMatch) << c.width << "x" << c.height;

    auto* modeObject = engine::GameObject::create("Mode");
    auto* modeScaler = scalerOn(modeObject);
    modeObject->addComponent<CanvasMatchWidthOrHeight>(c.mode);
    EXPECT_EQ(modeScaler->matchWidthOrHeight(), c.modeMatch) << c.width << "x" << c.height << " mode "
                                                           << static_cast<int>(c.mode);
  }
}

TEST_F(ScreenFitTest, SafeAreaSetsTheAnchorsOfTheChosenAxes) {
  Screen::setResolution(1080, 2340);
  Screen::setSafeArea({0, 90, 1080, 2160});
  struct Case {
    bool isWidth, isHeight;
    // With the safe area starting at y 90 and 2160 high on a 2340 screen, the anchors are 90/2340
    // = 0.0384615 and 2250/2340 = 0.9615385. An axis that is not chosen keeps the 0.3 and 0.7 set
    // below.
    engine::Vector2 min, max;
  } cases[] = {
      {true, true, {0.0f, 0.0384615f}, {1.0f, 0.9615385f}},
      {false, true, {0.3f, 0.0384615f}, {0.7f, 0.9615385f}},
      {true, false, {0.0f, 0.3f}, {1.0f, 0.7f}},
  };
  for (const Case& c : cases) {
    auto* object = engine::GameObject::create("Panel");
    // Kept inactive until the anchors are set, so that activation works on the finished rect.
    object->setActive(false);
    auto* rect = object->addComponent<engine::RectTransform>();
    rect->setAnchorMin({0.3f, 0.3f});
    rect->setAnchorMax({0.7f, 0.7f});
    object->addComponent<SafeAreaApplyer>(c.isWidth, c.isHeight);
    object->setActive(true);
    EXPECT_NEAR(rect->anchorMin().x, c.min.x, 1e-5f);
    EXPECT_NEAR(rect->anchorMin().y, c.min.y, 1e-5f);
    EXPECT_NEAR(rect->anchorMax().x, c.max.x, 1e-5f);
    EXPECT_NEAR(rect->anchorMax().y, c.max.y, 1e-5f);
  }
}

TEST_F(ScreenFitTest, LetterBoxCutsTheBarFromTheRootCanvasHeight) {
  auto* root = engine::GameObject::create("Root");
  auto* rootRect = root->addComponent<engine::RectTransform>();
  rootRect->setSizeDelta({1080, 1920});
  struct Case {
    bool top, bottom;
    // The anchors stretch over the root, so an offset of 1650 on one edge leaves 1920 - 1650 = 270
    // units for the bar at the other. With both flags or neither, the offsets of 5 and -5 survive.
    // Only the y parts are compared.
    engine::Vector2 offsetMin, offsetMax;
  } cases[] = {
      {false, true, {0, 0}, {0, -1650}},
      {true, false, {0, 1650}, {0, 0}},
      {true, true, {5, 5}, {-5, -5}},
      {false, false, {5, 5}, {-5, -5}},
  };
  for (const Case& c : cases) {
    auto* bar = engine::GameObject::create("Bar", root->transform());
    bar->setActive(false);
    auto* rect = bar->addComponent<engine::RectTransform>();
    bar->addComponent<UILetterBox>(c.top, c.bottom, rootRect);
    rect->setOffsetMin({5, 5});
    rect->setOffsetMax({-5, -5});
    bar->setActive(true);
    // The anchors are stretched in every case, even where the offsets stay as they were.
    EXPECT_EQ(rect->anchorMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(rect->anchorMax(), (engine::Vector2{1, 1}));
    EXPECT_NEAR(rect->offsetMin().y, c.offsetMin.y, 1e-3f) << c.top << c.bottom;
    EXPECT_NEAR(rect->offsetMax().y, c.offsetMax.y, 1e-3f) << c.top << c.bottom;
  }
}

}  // namespace
