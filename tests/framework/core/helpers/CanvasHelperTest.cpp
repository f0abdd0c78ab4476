/*
 * Checks CanvasHelper against a scene whose numbers can be worked out by hand. The fixture starts
 * a runtime, a camera and a scaled root canvas for each test, and the tests compare converted
 * positions, re-parented rectangles and sibling order with literal values. The screen size is
 * state outside the fixture's own objects: SetUp changes it before the scene is built and TearDown
 * puts 1080 x 1920 back.
 */
#include "framework/core/helpers/CanvasHelper.h"

#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using Tamlib::CanvasHelper;

void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A 720 x 1600 screen, a root canvas scaled against 1080 x 1920 matching the width (scale
// 2/3: the canvas is 1080 x 2400 units), and a 90-degree main camera at (0, 0, -10).
class CanvasHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the canvas exists. The width ratio 720 / 1080 gives the scale 2/3, and 1600 /
    // (2/3) gives the 2400 units of height.
    engine::Screen::setResolution(720, 1600);
    GameObject* cameraObject = GameObject::create("Main Camera");
    cameraObject->setTag(engine::Camera::MainCameraTag);
    cameraObject->transform()->setPosition({0.0f, 0.0f, -10.0f});
    camera = cameraObject->addComponent<engine::Camera>();
    camera->setFieldOfView(90.0f);

    GameObject* canvasObject = GameObject::create("RootCanvas");
    canvas = canvasObject->addComponent<engine::Canvas>();
    auto* scaler = canvasObject->addComponent<engine::CanvasScaler>();
    scaler->setUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->setReferenceResolution({1080.0f, 1920.0f});
    canvasRect = canvas->rectTransform();
  }
  void TearDown() override { engine::Screen::setResolution(1080, 1920); }

  // Makes a 300 x 200 rectangle with no parent and with position, scale and rotation all away from
  // their defaults, so that a test can tell a reset value from an untouched one.
  RectTransform* window(const char* name) {
    GameObject* object = GameObject::create(name);
    auto* rect = object->addComponent<RectTransform>();
    rect->setSizeDelta({300.0f, 200.0f});
    rect->setPosition({40.0f, 50.0f, 60.0f});
    rect->setLocalScale({0.5f, 0.5f, 0.5f});
    rect->setEulerAngles({0.0f, 0.0f, 30.0f});
    return rect;
  }

  // Members are constructed before SetUp runs, so the runtime is up when the first object is
  // created. The raw pointers below are filled in by SetUp and are not deleted by the fixture.
  engine::RuntimeScope engine;
  engine::Camera* camera = nullptr;
  engine::Canvas* canvas = nullptr;
  RectTransform* canvasRect = nullptr;
};

TEST_F(CanvasHelperTest, CanvasIsScaledToTheReference) {
  EXPECT_EQ(canvasRect->sizeDelta(), Vector2(1080.0f, 2400.0f));
}

TEST_F(CanvasHelperTest, ViewportAndScreenPositionsAreRelativeToTheCanvasCentre) {
  struct Case {
    Vector3 viewport;
    Vector3 canvas;
  };
  // The expected value is (viewport - 0.5) times the canvas size: for (0, 0.25) that is -0.5 *
  // 1080 = -540 and -0.25 * 2400 = -600. The depth of 7 in the second case drops out, as the
  // result has z = 0.
  const Case cases[] = {
      {{0.5f, 0.5f, 0.0f}, {0.0f, 0.0f, 0.0f}},
      {{1.0f, 1.0f, 7.0f}, {540.0f, 1200.0f, 0.0f}},
      {{0.0f, 0.25f, 0.0f}, {-540.0f, -600.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    expectNear(CanvasHelper::viewportToCanvasPosition(*canvasRect, c.viewport), c.canvas);
  }
  // Screen (180, 1200) is viewport (0.25, 0.75).
  expectNear(CanvasHelper::ScreenToCanvasPosition(*canvasRect, {180.0f, 1200.0f, 0.0f}),
             {-270.0f, 600.0f, 0.0f});
}

TEST_F(CanvasHelperTest, WorldPointsMapThroughTheCameraViewport) {
  // At depth 10 the view spans y in [-10, 10] and x in [-4.5, 4.5] (aspect 0.45).
  struct Case {
    Vector3 world;
    Vector2 canvas;
  };
  // The third point lies a quarter of the view left of and below the centre: -2.25 / 9 * 1080 =
  // -270 and -5 / 20 * 2400 = -600.
  const Case cases[] = {
      {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f}},
      {{4.5f, 10.0f, 0.0f}, {540.0f, 1200.0f}},
      {{-2.25f, -5.0f, 0.0f}, {-270.0f, -600.0f}},
  };
  for (const Case& c : cases) {
    Vector2 position = CanvasHelper::worldToCanvasPosition(*camera, *canvasRect, c.world);
    EXPECT_NEAR(position.x, c.canvas.x, 1e-2f);
    EXPECT_NEAR(position.y, c.canvas.y, 1e-2f);
  }

  GameObject* marker = GameObject::create("Marker", canvasRect);
  auto* markerRect = marker->addComponent<RectTransform>();
  // This overload places the rectangle it is given. The marker is a child of the canvas, so its
  // anchored position reads the same numbers as the third case above.
  CanvasHelper::worldToCanvasPosition(*camera, *canvasRect, {-2.25f, -5.0f, 0.0f}, *markerRect);
  EXPECT_NEAR(markerRect->anchoredPosition().x, -270.0f, 1e-2f);
  EXPECT_NEAR(markerRect->anchoredPosition().y, -600.0f, 1e-2f);
}

TEST_F(CanvasHelperTest, SetParentResetsWhatTheFlagsAskAndCanStretch) {
  RectTransform* child = window("Window");
  // The first flag asks for full screen and is off here; the other three ask for the resets. The
  // size is not part of a reset and stays 300 x 200.
  CanvasHelper::setParent(canvasRect, child, false, true, true, true);
  EXPECT_EQ(child->parent(), canvasRect);
  EXPECT_EQ(child->localPosition(), Vector3::zero());
  EXPECT_EQ(child->localScale(), Vector3::one());
  EXPECT_EQ(child->localRotation(), engine::Quaternion::identity());
  EXPECT_EQ(child->rect().size(), Vector2(300.0f, 200.0f));

  RectTransform* kept = window("Kept");
  // Read before the call, since a new parent changes the local values from which the world
  // position follows.
  const Vector3 world = kept->position();
  CanvasHelper::setParent(canvasRect, kept, false, false, false, false);
  expectNear(kept->position(), world);  // world placement kept

  RectTransform* full = window("FullScreenWindow");
  // Anchors on the parent's corners with zero offsets make the two rectangles equal, so the size
  // becomes 1080 x 2400 and the original 300 x 200 is lost.
  CanvasHelper::setParent(canvasRect, full, true, true, true, true);
  EXPECT_EQ(full->anchorMin(), Vector2::zero());
  EXPECT_EQ(full->anchorMax(), Vector2::one());
  EXPECT_EQ(full->offsetMin(), Vector2::zero());
  EXPECT_EQ(full->offsetMax(), Vector2::zero());
  EXPECT_EQ(full->rect().size(), Vector2(1080.0f, 2400.0f));
  EXPECT_EQ(full->localPosition(), Vector3::zero());
}

TEST_F(CanvasHelperTest, FullScreenFollowsTheParentWhenTheScreenChanges) {
  RectTransform* background = window("Background");
  CanvasHelper::setParent(canvasRect, background, true);
  // The stretch lives in the anchors and not in a copied size. At 1080 x 1920 the canvas scale is
  // 1, and the background follows without a second call to setParent.
  engine::Screen::setResolution(1080, 1920);
  EXPECT_EQ(background->rect().size(), Vector2(1080.0f, 1920.0f));
  EXPECT_EQ(background->offsetMin(), Vector2::zero());

  GameObject* plain = GameObject::create("Plain");
  CanvasHelper::setFullScreen(plain->transform());  // no rectangle: left alone
  EXPECT_EQ(plain->getComponent<RectTransform>(), nullptr);
}

TEST_F(CanvasHelperTest, SetFrontMakesTheChildTheLastSibling) {
  RectTransform* block = window("Block");
  CanvasHelper::setParent(canvasRect, block);
  RectTransform* first = window("First");
  CanvasHelper::setParent(canvasRect, first);
  RectTransform* second = window("Second");
  CanvasHelper::setParent(canvasRect, second);
  // The windows take the indices 0, 1 and 2 in the order they were parented. The test stops here
  // if that fails, because the later index checks build on it.
  ASSERT_EQ(block->getSiblingIndex(), 0);

  block->setLocalPosition({5.0f, 5.0f, 5.0f});
  block->setLocalScale({3.0f, 3.0f, 3.0f});
  // Moving the block to the end shifts the first window from index 1 to 0. The call also resets
  // the position and scale that were set just above.
  CanvasHelper::setFront(canvasRect, block);
  EXPECT_EQ(block->parent(), canvasRect);
  EXPECT_EQ(block->getSiblingIndex(), 2);
  EXPECT_EQ(first->getSiblingIndex(), 0);
  EXPECT_EQ(canvasRect->getChild(2), block);
  EXPECT_EQ(block->localPosition(), Vector3::zero());
  EXPECT_EQ(block->localScale(), Vector3::one());
}

TEST_F(CanvasHelperTest, PointerBecomesAWorldPointAtThePlaneDistance) {
  // The distance is measured from the camera at z = -10, so 20 puts the point at z = 10. Half of
  // the 90-degree view at that depth is 20 * tan(45°) = 20 units high.
  canvas->setPlaneDistance(20.0f);
  engine::Input::press({360.0f, 1600.0f});
  engine::Runtime::step(1.0f / 32.0f);
  EXPECT_EQ(CanvasHelper::mouseToScreenSpacePosition(*canvas), Vector3::zero());  // no camera yet
  canvas->setWorldCamera(camera);
  // Screen (360, 1600) is viewport (0.5, 1); at depth 20 the top edge is at y = 20.
  expectNear(CanvasHelper::mouseToScreenSpacePosition(*canvas), {0.0f, 20.0f, 10.0f});
}

}  // namespace
