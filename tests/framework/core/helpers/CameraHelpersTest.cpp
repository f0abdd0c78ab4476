/*
 * Covers small helpers around the camera, random ranges, animation clips and links. The camera
 * tests set a screen size and compare sizes or angles with values worked out by hand. The
 * remaining tests check results that can be read straight from the call, including the answers for
 * missing input. Screen size is shared state, so the fixture restores it after each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/motion/AnimationClip.h"
#include "engine/base/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "framework/core/helpers/AnimationHelper.h"
#include "framework/core/helpers/ApplicationHelper.h"
#include "framework/core/helpers/AutoOrthographicSizeMatch.h"
#include "framework/core/maths/MinMax.h"
#include "framework/core/helpers/PutInOnCamera.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class CameraHelpersTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::Screen::setResolution(1080, 1920); }
  // The member shares the namespace's name, but a name before :: is looked up among namespaces and
  // types, so engine::Screen still works in the tests.
  engine::RuntimeScope engine;
};

TEST_F(CameraHelpersTest, OrthographicSizeWidensOnNarrowScreensOnly) {
  struct Case {
    int width, height;
    float expectedSize;
  };
  // 720/1600 is 0.45 against the reference 1080/1920 = 0.5625, so the size grows to 5 * 0.5625 /
  // 0.45 = 6.25 and the reference width still fits. Equal and wider screens keep 5.
  const Case cases[] = {{720, 1600, 6.25f}, {1080, 1920, 5.0f}, {1440, 1920, 5.0f}};
  for (const Case& c : cases) {
    engine::Screen::setResolution(c.width, c.height);
    auto* scaler = GameObject::create("Canvas")->addComponent<engine::CanvasScaler>();
    scaler->setReferenceResolution({1080.0f, 1920.0f});
    GameObject* cameraObject = GameObject::create("Camera");
    auto* camera = cameraObject->addComponent<engine::Camera>();
    camera->setOrthographic(true);
    // Added after the screen, scaler and camera are set up, because the size is worked out as the
    // component is added; no frame is stepped here.
    cameraObject->addComponent<Tamlib::AutoOrthographicSizeMatch>(scaler);
    EXPECT_NEAR(camera->orthographicSize(), c.expectedSize, 1e-5f) << c.width << "x" << c.height;
    engine::Screen::setResolution(100, 1000);  // later changes are not followed
    EXPECT_NEAR(camera->orthographicSize(), c.expectedSize, 1e-5f);
  }
}

TEST_F(CameraHelpersTest, PutInOnCameraTurnsTowardATargetOutsideTheBound) {
  engine::Screen::setResolution(1000, 1000);
  GameObject* cameraObject = GameObject::create("Camera");
  auto* camera = cameraObject->addComponent<engine::Camera>();
  camera->setFieldOfView(60.0f);
  GameObject* target = GameObject::create("Target");
  target->transform()->setPosition({10.0f, 0.0f, 10.0f});  // 45 degrees to the right

  Tamlib::PutInOnCamera putIn;
  putIn.initialize(camera, target, Tamlib::PutInOnCamera::eType::Width, 0.5f, 2.0f);
  // Half of the 60 degree field of view times the ratio 0.5 gives 15. The screen is square, so the
  // horizontal bound is the same.
  EXPECT_FLOAT_EQ(putIn.boundVerticalFov(), 15.0f);
  EXPECT_FLOAT_EQ(putIn.boundHorizontalFov(), 15.0f);

  // The turn is scaled by the smoothed frame time, so without a step it would be zero and the
  // check below would prove nothing.
  engine::Runtime::step(0.5f);  // smoothed frame time of the first frame
  const float dt = engine::Time::smoothDeltaTime();
  ASSERT_GT(dt, 0.0f);
  putIn.update();
  // (45 - 15) degrees of excess, times dt, times 2, toward the target (right, so +y).
  EXPECT_NEAR(cameraObject->transform()->localEulerAngles().y, 30.0f * dt * 2.0f, 1e-3f);
  // Width mode turns about y alone.
  EXPECT_NEAR(cameraObject->transform()->localEulerAngles().x, 0.0f, 1e-4f);

  Vector3 euler(0.0f, 0.0f, 0.0f);
  putIn.putInOnWidth(Vector3::forward(), Vector3(-1.0f, 0.0f, 1.0f).normalized(), euler);
  EXPECT_LT(euler.y, 0.0f);  // a target to the left turns the other way
  Vector3 inside(0.0f, 0.0f, 0.0f);
  // The target is about 5.7 degrees off centre, inside the 15 degree bound, so nothing is added.
  putIn.putInOnWidth(Vector3::forward(), Vector3(0.1f, 0.0f, 1.0f).normalized(), inside);
  EXPECT_EQ(inside.y, 0.0f);
  putIn.putInOnHeight(Vector3::forward(), Vector3(0.0f, 1.0f, 1.0f).normalized(), inside);
  EXPECT_LT(inside.x, 0.0f);  // up is a negative turn about x
}

TEST_F(CameraHelpersTest, MinMaxDrawsWithinTheRangeOnEveryRead) {
  // A fixed seed makes the 50 draws the same on every run, so the test cannot fail by chance.
  engine::Random::initState(3);
  Tamlib::MinMax range(2.0f, 4.0f);
  float first = range.value();
  bool changed = false;
  for (int i = 0; i < 50; ++i) {
    float value = range.value();
    EXPECT_GE(value, 2.0f);
    EXPECT_LE(value, 4.0f);
    changed = changed || value != first;
  }
  EXPECT_TRUE(changed);
}

TEST_F(CameraHelpersTest, ClipLengthsByName) {
  engine::RuntimeAnimatorController controller;
  controller.animationClips = {std::make_shared<engine::AnimationClip>(engine::AnimationClip{"Idle", 1.5f}),
                               std::make_shared<engine::AnimationClip>(engine::AnimationClip{"Open", 0.25f}),
                               std::make_shared<engine::AnimationClip>(engine::AnimationClip{"Open", 9.0f})};
  // Two clips are named Open; the first in the list wins, hence the length 0.25 and not 9.
  EXPECT_EQ(Tamlib::AnimationHelper::findClip(&controller, "Open"), controller.animationClips[1]);
  EXPECT_FLOAT_EQ(Tamlib::AnimationHelper::getLength(&controller, "Open"), 0.25f);
  EXPECT_EQ(Tamlib::AnimationHelper::getLength(&controller, "Close"), 0.0f);
  // A null controller gives length 0, just like an unknown clip name.
  EXPECT_EQ(Tamlib::AnimationHelper::getLength(nullptr, "Idle"), 0.0f);
}

TEST_F(CameraHelpersTest, StorePageLinks) {
  Tamlib::ApplicationHelper::openMarket("com.harbour.game");
  Tamlib::ApplicationHelper::openUrl("https://example.com/terms");
  // The market link is built from the package name; the other address is opened unchanged.
  EXPECT_EQ(engine::Application::openedUrls(),
            (std::vector<std::string>{"market://details?id=com.harbour.game", "https://example.com/terms"}));
}

}  // namespace
