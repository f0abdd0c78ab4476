/*
 * Drives a camera rig with simulated fingers and checks where the camera ends up. Input is queued
 * through static calls and takes effect when the runtime is stepped, so the tests step a frame
 * between press, move and release. Results are mostly judged by casting a ray from a screen point
 * to the ground, which ties the camera's pose to what a player would see under a finger. Covered
 * are panning, pinching, limits, switching parts off, and timed moves to a target.
 */
#include "engine/motion/TouchCamera.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/motion/FocusCamera.h"
#include "engine/motion/TouchInputController.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

constexpr float Frame = 1.0f / 32.0f;

void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The rig on a camera tilted 60 degrees down, 40 units from the origin of the ground that
// the centre of its view looks at. The screen is 1000 x 500.
class TouchCameraTest : public ::testing::Test {
 protected:
  TouchCameraTest() {
    Screen::setResolution(1000, 500);
    GameObject* object = GameObject::create("Main Camera");
    object->transform()->setEulerAngles({60.0f, 0.0f, 0.0f});
    // The rotation has to be set first, since forward depends on it. Forward is about (0, -0.866,
    // 0.5), which puts the camera at about (0, 34.64, -20).
    object->transform()->setPosition(-object->transform()->forward() * 40.0f);
    camera = object->addComponent<Camera>();
    input = object->addComponent<TouchInputController>();
    rig = object->addComponent<TouchCamera>();
    focus = object->addComponent<FocusCamera>();
  }
  ~TouchCameraTest() override { Screen::setResolution(1080, 1920); }

  Transform* pose() const { return camera->transform(); }
  // Meets the ray with the plane y = 0. From a height of 34.64 with a direction y of -0.866 the
  // distance is 40. A level or rising ray gives no point, and callers that dereference the result
  // rely on the camera looking down.
  std::optional<Vector3> groundUnder(Vector2 screenPoint) const {
    Ray ray = camera->screenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
    if (ray.direction.y >= 0.0f) return std::nullopt;
    return ray.getPoint(-ray.origin.y / ray.direction.y);
  }
  // The ground point at the centre of the view.
  Vector3 focusPoint() const { return *groundUnder({500.0f, 250.0f}); }
  static void frame() { Runtime::step(Frame); }
  // One finger goes down, moves in one frame, and is lifted in the next.
  static void drag(Vector2 from, Vector2 to) {
    // A frame follows each event, so press, move and release are seen in separate steps.
    Input::press(from);
    frame();
    Input::move(to);
    frame();
    Input::release(to);
    frame();
  }

  RuntimeScope scope;
  Camera* camera = nullptr;
  TouchInputController* input = nullptr;
  TouchCamera* rig = nullptr;
  FocusCamera* focus = nullptr;
};

TEST_F(TouchCameraTest, DragKeepsTheGrabbedGroundUnderTheFinger) {
  const Vector3 start = pose()->position();
  drag({500.0f, 250.0f}, {505.0f, 250.0f});
  expectNear(pose()->position(), start);  // within the drag threshold: a tap, not a drag

  // Read before the press, since the camera moves afterwards and the same screen point would then
  // show other ground.
  const Vector3 grabbed = *groundUnder({300.0f, 200.0f});
  Input::press({300.0f, 200.0f});
  frame();
  // Two moves fall into one frame; the grabbed ground has to end up under the last position.
  Input::move({350.0f, 220.0f});
  Input::move({420.0f, 330.0f});
  frame();
  EXPECT_TRUE(input->isDragging());
  expectNear(*groundUnder({420.0f, 330.0f}), grabbed);
  // Panning slides the camera level: height and tilt stay as they were.
  EXPECT_FLOAT_EQ(pose()->position().y, start.y);
  EXPECT_TRUE(pose()->rotation() == Quaternion::euler(60.0f, 0.0f, 0.0f));
  Input::release({420.0f, 330.0f});
  frame();
  EXPECT_FALSE(input->isDragging());
}

TEST_F(TouchCameraTest, DragThatStartsOnAListIsTheLists) {
  // A 200 x 200 list at the screen's centre (400..600, 150..350) on an overlay canvas.
  GameObject* canvas = GameObject::create("Canvas");
  canvas->addComponent<Canvas>();
  GameObject* view = GameObject::create("List", canvas->transform());
  view->addComponent<RectTransform>()->setSizeDelta({200.0f, 200.0f});
  view->addComponent<Image>();
  view->addComponent<ScrollRect>();
  struct Case {
    const char* name;
    Vector2 from;
    bool pans;
  };
  const Case cases[] = {
      {"on the list", {500.0f, 250.0f}, false},
      {"beside it", {200.0f, 250.0f}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Taken anew for each case, because the camera is not put back between them.
    const Vector3 start = pose()->position();
    drag(c.from, c.from + Vector2(0.0f, 100.0f));
    EXPECT_EQ((pose()->position() - start).magnitude() > 1.0f, c.pans);
  }
}

TEST_F(TouchCameraTest, PinchZoomsAlongTheViewWithinTheLimits) {
  // The limits are distances along the view, so pinching can bring the camera no nearer than 10
  // and no farther than 100.
  rig->setZoomLimits(100.0f, 10.0f);  // the wrong way round is put in order
  struct Case {
    const char* name;
    float secondFingerTo;  // the second finger starts 200 pixels from the first
    float zoom;
  };
  // The distance scales with the old finger gap over the new one. With the first finger at 400,
  // moving the second to 800 gives 40 * 200 / 400 = 20. Moving it to 2000 gives 40 * 200 / 1600 =
  // 5, held to 10, and moving it to 450 gives 40 * 200 / 50 = 160, held to 100.
  const Case cases[] = {
      {"spread to twice the distance", 800.0f, 20.0f},
      {"spread past the nearest zoom", 2000.0f, 10.0f},
      {"pinched to a quarter", 450.0f, 100.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Back to 40 units from the origin, since the cases share a camera and the expected zooms
    // start from that distance.
    pose()->setPosition(-pose()->forward() * 40.0f);
    Input::press({400.0f, 250.0f}, 0);
    Input::press({600.0f, 250.0f}, 1);
    frame();
    EXPECT_TRUE(input->isPinching());
    Input::move({c.secondFingerTo, 250.0f}, 1);
    frame();
    EXPECT_NEAR(*rig->zoom(), c.zoom, 1e-3f);
    // The midpoint of the fingers shifts as only one of them moves, yet the zoom must keep the
    // centre of the view on the same ground.
    expectNear(focusPoint(), Vector3::zero());
    // Lifting one finger ends the pinch; the one left does not drag by just staying.
    Input::release({c.secondFingerTo, 250.0f}, 1);
    frame();
    EXPECT_FALSE(input->isPinching());
    EXPECT_FALSE(input->isDragging());
    // Lifted too, so that no finger is still down when the next case presses both.
    Input::release({400.0f, 250.0f}, 0);
    frame();
  }
}

TEST_F(TouchCameraTest, BoundaryHoldsTheFocusOrThePosition) {
  // The corners are ground coordinates: the second component limits z, not height.
  rig->setBoundaryMin({-10.0f, -15.0f});
  rig->setBoundaryMax({10.0f, 15.0f});
  struct Case {
    const char* name;
    TouchCamera::BoundaryMode mode;
  };
  const Case cases[] = {
      {"default holds the focus point", TouchCamera::BoundaryMode::Default},
      {"clamp position holds the camera", TouchCamera::BoundaryMode::ClampPosition},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rig->setBoundaryMode(c.mode);
    pose()->setPosition(-pose()->forward() * 40.0f);  // focus (0, 0, 0), camera z = -20
    drag({900.0f, 250.0f}, {100.0f, 250.0f});          // far to the right
    const Vector3 held = c.mode == TouchCamera::BoundaryMode::Default ? focusPoint() : pose()->position();
    EXPECT_NEAR(held.x, 10.0f, 1e-3f);
    // The drag is level on the screen, so the focus keeps z = 0, inside its limits. The camera
    // itself sits at z = -20, outside them, and is brought to -15 when its position is what is
    // clamped.
    EXPECT_NEAR(held.z, c.mode == TouchCamera::BoundaryMode::Default ? 0.0f : -15.0f, 1e-3f);
  }
  // Wide corners let the camera go far, as a free camera needs.
  rig->setBoundaryMin({-3000.0f, -3000.0f});
  rig->setBoundaryMax({3000.0f, 3000.0f});
  // Carries on from where the last case left the camera, at x = 10, and must now go well beyond
  // the old limit.
  drag({900.0f, 250.0f}, {100.0f, 250.0f});
  EXPECT_GT(pose()->position().x, 20.0f);
}

TEST_F(TouchCameraTest, InputAndCameraControlSwitchApart) {
  const Vector3 start = pose()->position();
  struct Case {
    const char* name;
    // The common base lets one loop switch off either the input or the rig.
    Behaviour* off;
  };
  const Case cases[] = {{"input off", input}, {"camera control off", rig}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.off->setEnabled(false);
    drag({500.0f, 250.0f}, {100.0f, 250.0f});
    expectNear(pose()->position(), start);
    c.off->setEnabled(true);
  }
  // A finger held while the input comes back counts only from its next press.
  input->setEnabled(false);
  // The press happens while the input is off, so the 400 pixel move after it is switched on must
  // not pan.
  Input::press({500.0f, 250.0f});
  frame();
  input->setEnabled(true);
  Input::move({100.0f, 250.0f});
  frame();
  expectNear(pose()->position(), start);
  Input::release({100.0f, 250.0f});
  frame();
  // After the release a new press counts again, which shows the input was not left stuck.
  drag({500.0f, 250.0f}, {100.0f, 250.0f});
  EXPECT_GT(pose()->position().x, start.x + 1.0f);
}

TEST_F(TouchCameraTest, FocusReachesTheGoalExactlyThenCompletes) {
  focus->setTransitionDuration(0.5f);
  focus->setTransitionCurve(AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f));
  const Vector3 from = pose()->position();
  const Vector3 target{20.0f, 0.0f, 30.0f};
  const Quaternion rotation = Quaternion::euler(45.0f, 30.0f, 0.0f);
  // Standing 50 units back from the target along the new view direction puts the target at the
  // centre of the view.
  const Vector3 goal = target - (rotation * Vector3::forward()) * 50.0f;
  int replacedDone = 0, done = 0;
  // Replaced before any frame runs, so the pose has not moved and the second move still starts
  // from the recorded position.
  focus->focusOnTarget({-5.0f, 0.0f, 0.0f}, rotation, 10.0f, [&replacedDone] { ++replacedDone; });
  focus->focusOnTarget(target, rotation, 50.0f, [&] {
    ++done;
    // Checked inside the callback: the focus has to be over before it is told, so that a callback
    // could start another.
    EXPECT_FALSE(focus->isFocusing());
  });
  frame();
  // 0.5 s is 16 frames and the curve is linear, so one frame covers 1/16 of the way. Fifteen
  // frames leave it unfinished and the sixteenth completes it.
  expectNear(pose()->position(), from + (goal - from) * (1.0f / 16.0f));
  for (int i = 0; i < 14; ++i) frame();
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(focus->isFocusing());
  frame();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(pose()->position(), goal);
  EXPECT_TRUE(pose()->rotation() == rotation);
  for (int i = 0; i < 4; ++i) frame();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(replacedDone, 0) << "a replaced focus never completes";

  focus->setTransitionDuration(0.0f);
  focus->focusOnTarget(Vector3::zero(), rotation, 50.0f, [&done] { ++done; });
  // No frame is stepped here, so both the callback and the final pose must come from the call
  // itself.
  EXPECT_EQ(done, 2) << "no transition time: done inside the call";
  EXPECT_EQ(pose()->position(), Vector3::zero() - (rotation * Vector3::forward()) * 50.0f);
}

}  // namespace
}  // namespace engine
