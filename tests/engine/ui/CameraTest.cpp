/*
 * Checks a camera's conversions between world, viewport and screen space in both directions, then
 * its pixel rectangle, its aspect and the lookup of the main camera. The expected numbers rest on
 * the 1000 x 500 screen set before each test. World and resolution are global, so the teardown
 * empties the one and puts the other back to 1080 x 1920.
 */
#include "engine/ui/Camera.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/ui/Screen.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Vector3;

void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Screen::setResolution(1000, 500); }
  void TearDown() override {
    engine::World::reset();
    engine::Screen::setResolution(1080, 1920);
  }

  // A 90-degree camera at (0, 0, -10) looking along +z: at depth d it sees y in [-d, d] and
  // x in [-2d, 2d] (aspect 2).
  static Camera* perspectiveCamera() {
    GameObject* object = GameObject::create("Main Camera");
    object->setTag(Camera::MainCameraTag);
    object->transform()->setPosition({0.0f, 0.0f, -10.0f});
    auto* camera = object->addComponent<Camera>();
    camera->setFieldOfView(90.0f);
    return camera;
  }
};

TEST_F(CameraTest, PerspectiveViewportPointsRoundTrip) {
  Camera* camera = perspectiveCamera();
  EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
  struct Case {
    Vector3 world, viewport;
  };
  // A viewport z is the depth from the camera, not the world z. The third point lies at z = 10, so
  // at depth 20, where the view reaches 40 sideways and 20 up: x gives (-20 / 40 + 1) / 2 = 0.25,
  // and y the same.
  const Case cases[] = {
      {{0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 10.0f}},
      {{20.0f, 10.0f, 0.0f}, {1.0f, 1.0f, 10.0f}},
      {{-20.0f, -10.0f, 10.0f}, {0.25f, 0.25f, 20.0f}},
  };
  for (const Case& c : cases) {
    expectNear(camera->worldToViewportPoint(c.world), c.viewport);
    expectNear(camera->viewportToWorldPoint(c.viewport), c.world);
  }
  expectNear(camera->worldToScreenPoint({20.0f, 10.0f, 0.0f}), {1000.0f, 500.0f, 10.0f});
  // The third case again in pixels: 250 / 1000 and 125 / 500 are both 0.25.
  expectNear(camera->screenToWorldPoint({250.0f, 125.0f, 20.0f}), {-20.0f, -10.0f, 10.0f});
}

TEST_F(CameraTest, RotationAndOrthographicProjection) {
  GameObject* object = GameObject::create("Top");
  object->transform()->setPosition({0.0f, 50.0f, 0.0f});
  object->transform()->setEulerAngles({90.0f, 0.0f, 0.0f});  // looking straight down
  auto* camera = object->addComponent<Camera>();
  camera->setOrthographic(true);
  // The size is half the view's height, so 5 makes it 10 high, and aspect 2 makes it 20 wide.
  camera->setOrthographicSize(5.0f);  // 20 x 10 world units
  // Down the view: +z of the camera is -y of the world; its up is +z of the world.
  expectNear(camera->worldToViewportPoint({10.0f, 0.0f, 5.0f}), {1.0f, 1.0f, 50.0f});
  expectNear(camera->viewportToWorldPoint({0.0f, 0.5f, 50.0f}), {-10.0f, 0.0f, 0.0f});
  engine::Ray ray = camera->screenPointToRay({500.0f, 250.0f, 0.0f});
  expectNear(ray.direction, {0.0f, -1.0f, 0.0f});
  // The ray starts on the near plane, not at the camera, hence the small drop below y = 50.
  expectNear(ray.origin, {0.0f, 50.0f - camera->nearClipPlane(), 0.0f});
}

TEST_F(CameraTest, PixelRectAspectAndMainCamera) {
  Camera* camera = perspectiveCamera();
  camera->setRect({0.5f, 0.0f, 0.5f, 1.0f});
  // The rect is in fractions of the screen; its right half is 500 x 500 pixels, so the aspect
  // falls from 2 to 1.
  EXPECT_EQ(camera->pixelRect(), engine::Rect(500.0f, 0.0f, 500.0f, 500.0f));
  EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
  expectNear(camera->viewportToScreenPoint({0.5f, 0.5f, 3.0f}), {750.0f, 250.0f, 3.0f});
  // An aspect set by hand wins over the one derived from the pixel rectangle.
  camera->setAspect(1.5f);
  EXPECT_FLOAT_EQ(camera->aspect(), 1.5f);

  EXPECT_EQ(Camera::main(), camera);
  GameObject* other = GameObject::create("Other");
  other->addComponent<Camera>();
  EXPECT_EQ(Camera::allCameras().size(), 2u);
  camera->setEnabled(false);
  // The other camera is still enabled but has no main camera tag, so it does not step in.
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCameras().size(), 1u);
}

}  // namespace
