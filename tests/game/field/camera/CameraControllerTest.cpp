/*
 * Takes the CameraController of the loaded field scene from Game into ForceMove, Cinematic and
 * Prestige and back, and checks what each mode does to the camera's pose, the touch input and the
 * screen block. The shared fixture class loads the harbour, keeps the controller and the main
 * camera's transform, and clears the recorder, so the exact call lists hold only what the test
 * caused. Flights advance with frames(), while the other mode changes are checked straight after
 * the call.
 */
#include "game/field/camera/CameraController.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/objects/GameObject.h"
#include "game/data/events/CameraEventArgs.h"
#include "game/data/events/EventKeys.h"
#include "game/field/root/CoreGame.h"
#include "game/field/root/FieldEvents.h"
#include "tests/game/field/FieldFixture.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using field_test::FieldTest;

void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The field scene's camera: the touch rig on its main camera (1 s focus flights, 1 s
// blends) and the controller, awake in Game.
class CameraControllerTest : public FieldTest {
 protected:
  // Uses loadHarbour and not startHarbour, because initialize would play the entry cut scene and
  // that would take part in the camera's state.
  void SetUp() override {
    FieldTest::SetUp();
    controller = loadHarbour().cameraController();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->mainCamera(), nullptr);
    pose = controller->mainCamera()->transform();
    recorder.calls.clear();
  }
  // True only while both the input controller and the touch camera are on; it turns false as soon
  // as one of them is off.
  bool touchEnabled() const {
    return controller->touchInputController()->enabled() && controller->touchCamera()->enabled();
  }
  // Goes through the event and not through a method of the controller, so the tests also cover
  // that the controller is listening.
  static void raiseTouch(bool active) {
    FieldEvents::raise<SetActiveTouchEventArgs>(eCameraEvent::SetActiveTouch, active);
  }

  CameraController* controller = nullptr;
  engine::Transform* pose = nullptr;
};

TEST_F(CameraControllerTest, WakesInGameWithTheDefaultCameraInactive) {
  EXPECT_EQ(controller->cameraMode(), eCameraMode::Game);
  EXPECT_FALSE(controller->defaultVcam()->gameObject()->activeInHierarchy());
  EXPECT_TRUE(touchEnabled());
  raiseTouch(false);
  EXPECT_FALSE(touchEnabled()) << "SetActiveTouch turns both touch components off";
  EXPECT_FALSE(controller->isActiveTouch());
  raiseTouch(true);
  EXPECT_TRUE(touchEnabled());
}

// A flight to (10, 0, 0) looking along +z: the goal is (10, 0, -50).
struct ForceMoveCase {
  const char* name;
  Vector3 from;
  // False when the start is so close to the goal that setCameraMode finishes within the call.
  bool flies;
};

class ForceMoveTest : public CameraControllerTest, public ::testing::WithParamInterface<ForceMoveCase> {};

TEST_P(ForceMoveTest, FliesToTheGoalOrIsDoneAtOnceWhenAlmostThere) {
  const ForceMoveCase& c = GetParam();
  pose->setPosition(c.from);
  pose->setRotation(Quaternion::identity());
  int done = 0;
  // Both values start as the opposite of what is expected, so they can only pass if the action
  // really wrote them.
  bool touchAtDone = false;
  eCameraMode modeAtDone = eCameraMode::ForceMove;
  // Declared as std::function because the arguments travel as std::any, which keeps the exact type
  // it is given; a bare lambda would arrive as a closure type the controller cannot name.
  std::function<void()> onDone = [&] {
    ++done;
    touchAtDone = touchEnabled();
    modeAtDone = controller->cameraMode();
  };
  controller->setCameraMode(eCameraMode::ForceMove, {Vector3{10.0f, 0.0f, 0.0f}, onDone});

  if (c.flies) {
    EXPECT_EQ(done, 0);
    EXPECT_EQ(controller->cameraMode(), eCameraMode::ForceMove);
    EXPECT_FALSE(touchEnabled());
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"setActiveScreenBlock(true)"});
    EXPECT_TRUE(controller->focusCamera()->isFocusing());
    // 16 frames of 1/32 s are 0.5 s of the 1 s flight. The 17 after them bring it to 33/32 s, just
    // past the end.
    frames(16);
    EXPECT_EQ(done, 0) << "half way";
    frames(17);
  }
  EXPECT_EQ(done, 1);
  EXPECT_EQ(modeAtDone, eCameraMode::Game) << "Game before the done action";
  EXPECT_TRUE(touchAtDone);
  EXPECT_EQ(controller->cameraMode(), eCameraMode::Game);
  // The block is put up and taken down even when there is no flight.
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"setActiveScreenBlock(true)", "setActiveScreenBlock(false)"}));
  // Without a flight the camera stays where it was, at z -47, and is not snapped to the goal at z
  // -50.
  expectNear(pose->position(), c.flies ? Vector3{10.0f, 0.0f, -50.0f} : c.from);
}

// The first start is 3 units from the goal (10, 0, -50); the origin is about 51 units away.
const ForceMoveCase kForceMoves[] = {
    {"AlreadyFramed", {10.0f, 0.0f, -47.0f}, false},
    {"FromTheOrigin", {0.0f, 0.0f, 0.0f}, true},
};
// The case name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Camera, ForceMoveTest, ::testing::ValuesIn(kForceMoves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraControllerTest, TouchEventsDuringAFlightAreIgnoredUntilItEnds) {
  pose->setPosition({0.0f, 40.0f, -40.0f});
  // Only the target is given here: the done action may be left out.
  controller->setCameraMode(eCameraMode::ForceMove, {Vector3{30.0f, 0.0f, 30.0f}});
  raiseTouch(true);
  EXPECT_FALSE(touchEnabled()) << "a window closing mid-flight gives no control back";
  // 40 frames are 1.25 s, enough to end the 1 s flight. Touch comes back through that end, since
  // the event raised during the flight had no effect.
  frames(40);
  EXPECT_EQ(controller->cameraMode(), eCameraMode::Game);
  EXPECT_TRUE(touchEnabled());
  raiseTouch(false);
  EXPECT_FALSE(touchEnabled()) << "heard again once the flight is over";
}

// Cinematic with a number of arguments: only exactly a position and a rotation move the
// default camera.
struct CinematicCase {
  const char* name;
  std::vector<std::any> args;
  // Whether the arguments are expected to pose the camera; if not, it is activated where it
  // stands.
  bool posed;
};

class CinematicTest : public CameraControllerTest, public ::testing::WithParamInterface<CinematicCase> {};

TEST_P(CinematicTest, ActivatesTheDefaultCameraPosedOnlyByExactlyTwoArguments) {
  const CinematicCase& c = GetParam();
  engine::VirtualCamera* vcam = controller->defaultVcam();
  // A start that differs from the shot on every axis, so a camera left alone can be told from a
  // posed one.
  vcam->transform()->setPosition({1.0f, 2.0f, 3.0f});
  controller->setCameraMode(eCameraMode::Cinematic, c.args);
  EXPECT_TRUE(vcam->gameObject()->activeInHierarchy());
  expectNear(vcam->transform()->position(), c.posed ? Vector3{5.0f, 40.0f, -20.0f} : Vector3{1.0f, 2.0f, 3.0f});
  EXPECT_EQ(vcam->transform()->rotation() == Quaternion::euler({45.0f, 0.0f, 0.0f}), c.posed);

  controller->setCameraMode(eCameraMode::Game);
  EXPECT_FALSE(vcam->gameObject()->activeInHierarchy()) << "leaving Cinematic lets it go";
}

// Defined before the table, which copies them during initialization. The test repeats the same
// numbers in its expectations, so both places must change together.
const Vector3 kShotPosition{5.0f, 40.0f, -20.0f};
const Quaternion kShotRotation = Quaternion::euler({45.0f, 0.0f, 0.0f});
// The last case begins with a valid position and rotation, which shows that the count must match
// exactly and a good start of the list is not enough.
const CinematicCase kCinematics[] = {
    {"NoArguments", {}, false},
    {"OnlyAPosition", {kShotPosition}, false},
    {"APositionAndARotation", {kShotPosition, kShotRotation}, true},
    {"ThreeArguments", {kShotPosition, kShotRotation, 1}, false},
};
INSTANTIATE_TEST_SUITE_P(Camera, CinematicTest, ::testing::ValuesIn(kCinematics),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraControllerTest, PrestigeOpensTheBoundaryAndPutsEverythingBackExactly) {
  engine::TouchCamera* rig = controller->touchCamera();
  engine::Camera* camera = controller->mainCamera();
  const Vector3 position{3.25f, 41.5f, -27.75f};
  pose->setPosition(position);
  pose->setRotation(Quaternion::euler({48.0f, 7.0f, 0.0f}));
  // Read back from the transform, so the later comparison uses the rotation as the transform holds
  // it.
  const Quaternion rotation = pose->rotation();
  camera->setFieldOfView(38.5f);
  rig->setBoundaryMin({-61.0f, -42.0f});
  rig->setBoundaryMax({59.0f, 63.0f});

  // Entering Prestige is the moment whose state must come back, so the pose, field of view and
  // boundary are all set before this call.
  controller->setCameraMode(eCameraMode::Prestige);
  EXPECT_EQ(rig->boundaryMode(), engine::TouchCamera::BoundaryMode::ClampPosition);
  EXPECT_EQ(rig->boundaryMin(), engine::Vector2(-3000.0f, -3000.0f));
  EXPECT_EQ(rig->boundaryMax(), engine::Vector2(3000.0f, 3000.0f));
  // Everything is moved far from the saved state; otherwise the checks below would also pass if
  // nothing were restored.
  pose->setPosition({2500.0f, 300.0f, -2900.0f});
  pose->setRotation(Quaternion::euler({80.0f, 0.0f, 0.0f}));
  camera->setFieldOfView(70.0f);

  controller->setCameraMode(eCameraMode::Game);
  EXPECT_EQ(pose->position(), position);
  // Goes through the four components by member pointer, so the rotation may differ by float
  // rounding, while position and field of view must match exactly.
  for (auto part : {&Quaternion::x, &Quaternion::y, &Quaternion::z, &Quaternion::w}) {
    EXPECT_FLOAT_EQ(pose->rotation().*part, rotation.*part);
  }
  EXPECT_EQ(camera->fieldOfView(), 38.5f);
  EXPECT_EQ(rig->boundaryMode(), engine::TouchCamera::BoundaryMode::Default);
  EXPECT_EQ(rig->boundaryMin(), engine::Vector2(-61.0f, -42.0f));
  EXPECT_EQ(rig->boundaryMax(), engine::Vector2(59.0f, 63.0f));
}

}  // namespace
