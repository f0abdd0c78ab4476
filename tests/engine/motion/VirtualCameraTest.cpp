/*
 * Checks which virtual camera a brain picks and how it moves the main camera there. A test makes
 * shots, which start inactive, switches their objects on and off, steps the runtime and compares
 * the camera's pose with the expected one. The shots' went-live events are gathered in a list of
 * strings, so the order of changes can be checked at the end as well. With a blend time of 0 the
 * camera cuts; otherwise it travels from the pose it has at that moment.
 */
#include "engine/motion/VirtualCameraBrain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/motion/VirtualCamera.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Camera.h"

namespace engine {
namespace {

constexpr float Frame = 1.0f / 32.0f;

// Poses pass through float maths when blended, so they are compared within 1e-4 per axis.
void expectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The main camera with a brain, standing where the touch rig left it, and shots to call up.
class VirtualCameraTest : public ::testing::Test {
 protected:
  VirtualCameraTest() {
    GameObject* object = GameObject::create("Main Camera");
    object->setTag(Camera::MainCameraTag);
    object->transform()->setPosition(rigPosition);
    camera = object->addComponent<Camera>();
    brain = object->addComponent<VirtualCameraBrain>();
  }
  // Makes a shot that is configured but inactive, so a test decides when, and in which order,
  // shots come up.
  VirtualCamera* shot(const char* name, int priority, Vector3 position, float fieldOfView = 40.0f) {
    GameObject* object = GameObject::create(name);
    object->transform()->setPosition(position);
    auto* vcam = object->addComponent<VirtualCamera>();
    vcam->setPriority(priority);
    vcam->setFieldOfView(fieldOfView);
    vcam->wentLive() += [this](VirtualCamera* live, VirtualCamera* previous) {
      // When the event arrives, the brain must already report the new camera, and isBlending must
      // already describe this change.
      EXPECT_TRUE(brain->activeVirtualCamera() == live);
      // Gives texts such as "Close after View blending"; the "after" part is left out when nothing
      // was live before.
      wentLive.push_back(live->name() + (previous ? " after " + previous->name() : "") +
                         (brain->isBlending() ? " blending" : ""));
    };
    // Switched off last, after the component has its priority, field of view and listener.
    object->setActive(false);
    return vcam;
  }
  static void frames(int count) {
    for (int i = 0; i < count; ++i) Runtime::step(Frame);
  }

  RuntimeScope scope;
  const Vector3 rigPosition{0.0f, 10.0f, -10.0f};
  Camera* camera = nullptr;
  VirtualCameraBrain* brain = nullptr;
  std::vector<std::string> wentLive;
};

TEST_F(VirtualCameraTest, HighestPriorityGoesLiveAndTheLatestAmongEquals) {
  brain->setDefaultBlendTime(0.0f);
  VirtualCamera* first = shot("First", 10, {1.0f, 0.0f, 0.0f});
  VirtualCamera* second = shot("Second", 10, {2.0f, 0.0f, 0.0f});
  VirtualCamera* high = shot("High", 20, {3.0f, 0.0f, 0.0f});
  // One row switches a single shot on or off, steps a frame and names the shot that must then be
  // live.
  struct Step {
    const char* name;
    VirtualCamera* toggle;
    bool active;
    VirtualCamera* live;
  };
  // The first and last rows show that activation order settles a tie: First wins again only
  // because it was activated after Second.
  const Step steps[] = {
      {"first alone", first, true, first},
      {"equal priority activated later", second, true, second},
      {"higher priority", high, true, high},
      {"higher one let go", high, false, second},
      {"first let go", first, false, second},
      {"first activated again is the latest", first, true, first},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.toggle->gameObject()->setActive(s.active);
    frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), s.live);
    expectNear(camera->transform()->position(), s.live->transform()->position());
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40.0f);
    EXPECT_FALSE(brain->isBlending()) << "a blend time of 0 cuts";
  }
  // Six steps give five events, since switching First off while Second is live changes nothing.
  EXPECT_EQ(wentLive, (std::vector<std::string>{"First", "Second after First", "High after Second",
                                                "Second after High", "First after Second"}));
}

TEST_F(VirtualCameraTest, NoneActiveLeavesTheCameraToTheRig) {
  VirtualCamera* vcam = shot("Shot", 10, {5.0f, 5.0f, 5.0f});
  frames(2);
  EXPECT_EQ(brain->activeVirtualCamera(), nullptr);
  expectNear(camera->transform()->position(), rigPosition);
  vcam->gameObject()->setActive(true);
  // 80 frames are 2.5 s, enough for the default blend to end at the shot's position.
  frames(80);
  vcam->gameObject()->setActive(false);
  frames(1);
  EXPECT_EQ(brain->activeVirtualCamera(), nullptr);
  // The camera stays where the shot left it.
  expectNear(camera->transform()->position(), {5.0f, 5.0f, 5.0f});
  camera->transform()->setPosition({7.0f, 10.0f, 0.0f});  // the rig pans
  // With no live shot the brain must not write the camera, or the pan would be undone in these
  // frames.
  frames(3);
  expectNear(camera->transform()->position(), {7.0f, 10.0f, 0.0f});
}

TEST_F(VirtualCameraTest, BlendsFromTheCurrentPoseOverTheBlendTime) {
  brain->setDefaultBlendTime(0.5f);
  // A linear curve makes half the time half the way, which keeps the expected poses simple.
  brain->setBlendCurve(AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f));
  VirtualCamera* view = shot("View", 10, {0.0f, 10.0f, 10.0f}, 40.0f);
  view->transform()->setEulerAngles({0.0f, 90.0f, 0.0f});
  VirtualCamera* close = shot("Close", 20, {0.0f, 2.0f, 10.0f}, 20.0f);

  view->gameObject()->setActive(true);
  frames(1);
  EXPECT_TRUE(brain->isBlending());
  // The frame in which a shot goes live shows the start of the blend, so the camera has not moved
  // yet. Counting starts after it.
  expectNear(camera->transform()->position(), rigPosition);
  frames(8);  // a quarter second: half way
  EXPECT_TRUE(brain->isBlending());
  // Half way from z -10 to z 10 is 0, and a field of view of 50 lies half way between 60 and the
  // shot's 40.
  expectNear(camera->transform()->position(), {0.0f, 10.0f, 0.0f});
  EXPECT_FLOAT_EQ(camera->fieldOfView(), 50.0f);
  frames(8);
  EXPECT_FALSE(brain->isBlending());
  expectNear(camera->transform()->position(), {0.0f, 10.0f, 10.0f});
  EXPECT_TRUE(camera->transform()->rotation() == view->transform()->rotation());
  EXPECT_FLOAT_EQ(camera->fieldOfView(), 40.0f);

  // A blend cut short starts the next one from where the camera was.
  close->gameObject()->setActive(true);
  // One frame starts the blend and 8 more are half of it: y goes from 10 to 2 and stands at 6.
  frames(9);
  expectNear(camera->transform()->position(), {0.0f, 6.0f, 10.0f});
  // The three switches happen between two steps, so the brain sees just their result, View alone,
  // and no event is raised for the states between.
  view->gameObject()->setActive(false);
  close->gameObject()->setActive(false);
  view->gameObject()->setActive(true);
  frames(1);
  EXPECT_TRUE(brain->isBlending());
  // The new blend starts at y 6, the interrupted pose, not at Close's own y of 2.
  expectNear(camera->transform()->position(), {0.0f, 6.0f, 10.0f});
  frames(16);
  EXPECT_FALSE(brain->isBlending());
  expectNear(camera->transform()->position(), {0.0f, 10.0f, 10.0f});
  EXPECT_EQ(wentLive, (std::vector<std::string>{"View blending", "Close after View blending",
                                                "View after Close blending"}));
}

}  // namespace
}  // namespace engine
