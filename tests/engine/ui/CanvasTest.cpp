/*
 * Checks how a root canvas drives its own RectTransform: size, position and scale follow from the
 * screen resolution, the render mode, a CanvasScaler and, for a camera canvas, the camera's view.
 * The tests change one of these inputs and read the rectangle back at once, without stepping a
 * frame. Each starts on a 720 x 1600 screen; the teardown empties the world and restores 1080 x
 * 1920, as both are global.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace {

using engine::Canvas;
using engine::CanvasScaler;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

class CanvasTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Screen::setResolution(720, 1600); }
  void TearDown() override {
    engine::World::reset();
    engine::Screen::setResolution(1080, 1920);
  }

  // Having no parent makes this canvas a root. Adding the Canvas also supplies the RectTransform,
  // so none is added here.
  static Canvas* rootCanvas() {
    GameObject* object = GameObject::create("RootCanvas");
    return object->addComponent<Canvas>();
  }
};

TEST_F(CanvasTest, OverlayCanvasCoversTheScreen) {
  Canvas* canvas = rootCanvas();
  RectTransform* rect = canvas->rectTransform();
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(canvas->gameObject()->transform(), rect);
  EXPECT_EQ(rect->sizeDelta(), Vector2(720.0f, 1600.0f));
  // The position is the screen's centre in pixels, 720 / 2 and 1600 / 2.
  EXPECT_EQ(rect->position(), Vector3(360.0f, 800.0f, 0.0f));
  EXPECT_TRUE(canvas->isRootCanvas());
}

TEST_F(CanvasTest, ScalerMatchesWidthOrHeightInLogSpace) {
  struct Case {
    CanvasScaler::ScreenMatchMode mode;
    float match;
    float expectedScale;
  };
  // Against 1080 x 1920: width ratio 2/3, height ratio 5/6.
  const Case cases[] = {
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.0f, 2.0f / 3.0f},
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.0f, 5.0f / 6.0f},
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(2.0f / 3.0f * 5.0f / 6.0f)},
      {CanvasScaler::ScreenMatchMode::Expand, 0.0f, 2.0f / 3.0f},
      {CanvasScaler::ScreenMatchMode::Shrink, 0.0f, 5.0f / 6.0f},
  };
  // Blending the logarithms of the two ratios makes a match of 0.5 their geometric mean, about
  // 0.745, not the average 0.75. Expand takes the smaller ratio and Shrink the larger, whatever
  // the match.
  for (const Case& c : cases) {
    Canvas* canvas = rootCanvas();
    auto* scaler = canvas->gameObject()->addComponent<CanvasScaler>();
    scaler->setUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->setReferenceResolution({1080.0f, 1920.0f});
    scaler->setScreenMatchMode(c.mode);
    scaler->setMatchWidthOrHeight(c.match);
    EXPECT_NEAR(canvas->scaleFactor(), c.expectedScale, 1e-5f);
    // The size is in canvas units, pixels divided by the scale. At 2/3 it is 1080 x 2400, so the
    // width meets the reference, and the local scale brings it back to 720 x 1600 pixels.
    Vector2 size = canvas->rectTransform()->sizeDelta();
    EXPECT_NEAR(size.x, 720.0f / c.expectedScale, 1e-2f);
    EXPECT_NEAR(size.y, 1600.0f / c.expectedScale, 1e-2f);
    EXPECT_NEAR(canvas->rectTransform()->localScale().x, c.expectedScale, 1e-5f);
  }
}

TEST_F(CanvasTest, ConstantPixelSizeAndADisabledScaler) {
  Canvas* canvas = rootCanvas();
  auto* scaler = canvas->gameObject()->addComponent<CanvasScaler>();
  // No scale mode is set, so the default applies and the factor is used as it stands: 720 / 2 =
  // 360.
  scaler->setScaleFactor(2.0f);
  EXPECT_EQ(canvas->rectTransform()->sizeDelta(), Vector2(360.0f, 800.0f));
  scaler->setEnabled(false);
  // Disabling the scaler takes its factor back to 1 and resizes the canvas at once.
  EXPECT_EQ(canvas->scaleFactor(), 1.0f);
  EXPECT_EQ(canvas->rectTransform()->sizeDelta(), Vector2(720.0f, 1600.0f));
}

TEST_F(CanvasTest, ScreenChangesLayTheCanvasOutAgainAndChildrenFollow) {
  Canvas* canvas = rootCanvas();
  GameObject* child = GameObject::create("TopBar", canvas->transform());
  auto* bar = child->addComponent<RectTransform>();
  // Anchored to both top corners, the bar stretches with its parent; a width delta of 0 keeps it
  // exactly as wide.
  bar->setAnchorMin({0.0f, 1.0f});
  bar->setAnchorMax({1.0f, 1.0f});
  bar->setSizeDelta({0.0f, 100.0f});
  bar->setAnchoredPosition({0.0f, -50.0f});

  engine::Screen::setResolution(1080, 1920);
  EXPECT_EQ(canvas->rectTransform()->sizeDelta(), Vector2(1080.0f, 1920.0f));
  EXPECT_EQ(bar->rect().width, 1080.0f);
  EXPECT_EQ(bar->anchoredPosition(), Vector2(0.0f, -50.0f));
  // Half of 1080 across, and 50 below the top edge: 1920 - 50 = 1870.
  EXPECT_EQ(bar->position(), Vector3(540.0f, 1870.0f, 0.0f));
}

TEST_F(CanvasTest, CameraCanvasFillsTheViewAtThePlaneDistance) {
  GameObject* cameraObject = GameObject::create("UICamera");
  cameraObject->transform()->setPosition({0.0f, 0.0f, -10.0f});
  auto* camera = cameraObject->addComponent<engine::Camera>();
  camera->setFieldOfView(90.0f);

  Canvas* canvas = rootCanvas();
  canvas->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
  canvas->setPlaneDistance(50.0f);
  canvas->setWorldCamera(camera);
  RectTransform* rect = canvas->rectTransform();
  // The plane lies 50 in front of a camera at z = -10.
  EXPECT_EQ(rect->position(), Vector3(0.0f, 0.0f, 40.0f));
  // The view is 100 high at 50 away; the canvas is 1600 units high.
  EXPECT_NEAR(rect->localScale().y, 100.0f / 1600.0f, 1e-6f);
  auto corners = rect->getWorldCorners();
  // Corner 2 is the top right one: half the view's height up, and that times the screen's aspect
  // of 0.45 across, 22.5.
  EXPECT_NEAR(corners[2].y, 50.0f, 1e-3f);
  EXPECT_NEAR(corners[2].x, 50.0f * 720.0f / 1600.0f, 1e-3f);
  Vector3 viewport = camera->worldToViewportPoint(corners[2]);
  EXPECT_NEAR(viewport.x, 1.0f, 1e-5f);
  EXPECT_NEAR(viewport.y, 1.0f, 1e-5f);
}

TEST_F(CanvasTest, NestedCanvasIsNotARoot) {
  Canvas* root = rootCanvas();
  GameObject* inner = GameObject::create("Inner", root->transform());
  auto* nested = inner->addComponent<Canvas>();
  EXPECT_FALSE(nested->isRootCanvas());
  EXPECT_EQ(nested->rootCanvas(), root);
  // Only a root is sized to the screen; a nested canvas keeps the size its RectTransform started
  // with.
  EXPECT_EQ(nested->rectTransform()->sizeDelta(), Vector2(100.0f, 100.0f));  // not driven
}

}  // namespace
