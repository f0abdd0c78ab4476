/*
 * Tests small pieces of scenery: a cloud that fades near the camera, a player that tosses a
 * volleyball and a part that keeps turning. Each test builds its objects by hand from engine
 * components, steps time through the fixture and reads the result from the sprite, the animator or
 * the transform. No harbour is loaded and no decoration record is needed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/motion/Animator.h"
#include "engine/motion/SphereCollider.h"
#include "engine/motion/SpriteRenderer.h"
#include "engine/objects/GameObject.h"
#include "game/field/decorations/Baller.h"
#include "game/field/decorations/Cloud.h"
#include "game/field/decorations/Rotater.h"
#include "game/field/decorations/VolleyBall.h"
#include "tests/game/field/FieldFixture.h"

namespace {

using field_test::FieldTest;

// A cloud of alpha 0.8 fading within 100 units, with the camera at a distance from it.
struct CloudCase {
  const char* name;
  float distance;
  float alpha;
};

class CloudTest : public FieldTest, public ::testing::WithParamInterface<CloudCase> {};

TEST_P(CloudTest, FadesWithTheCameraDistanceAndNeverGrowsMoreOpaque) {
  const CloudCase& c = GetParam();
  engine::GameObject* object = engine::GameObject::create("Cloud");
  // Kept inactive while its parts are set up, so the cloud first runs with its sprite, starting
  // alpha and fade distance in place.
  object->setActive(false);
  object->transform()->setPosition({0.0f, 0.0f, 200.0f});
  auto* sprite = object->addComponent<engine::SpriteRenderer>();
  sprite->color = engine::Color(1.0f, 1.0f, 1.0f, 0.8f);
  auto* cloud = object->addComponent<Cloud>();
  cloud->setSpriteRenderer(sprite);
  cloud->setFadeDistance(100.0f);
  object->setActive(true);

  // Camera and cloud differ only in z, so their distance is exactly c.distance: 25 puts the camera
  // at z = 175.
  camera->transform()->setPosition({0.0f, 0.0f, 200.0f - c.distance});
  step();
  EXPECT_FLOAT_EQ(sprite->color.a, c.alpha);
  EXPECT_EQ(sprite->color.r, 1.0f);
}

// Alpha is 0.8 * distance / 100, capped at 0.8: 25 gives 0.2, while 150 would give 1.2 and stays
// at 0.8.
const CloudCase kClouds[] = {
    {"Inside", 25.0f, 0.2f},
    {"AtTheCamera", 0.0f, 0.0f},
    {"AtTheFadeDistance", 100.0f, 0.8f},
    {"BeyondIt", 150.0f, 0.8f},
};
INSTANTIATE_TEST_SUITE_P(Scenery, CloudTest, ::testing::ValuesIn(kClouds),
                         [](const auto& info) { return std::string(info.param.name); });

using SceneryTest = FieldTest;

TEST_F(SceneryTest, ABallerTossesOnlyForTheBallAndIdlesWhenAnythingLeaves) {
  engine::GameObject* player = engine::GameObject::create("Baller");
  auto* volume = player->addComponent<engine::SphereCollider>();
  volume->isTrigger = true;
  volume->radius = 1.0f;
  auto* animator = player->addComponent<engine::Animator>();
  player->addComponent<Baller>()->setAnimator(animator);

  engine::GameObject* stone = engine::GameObject::create("Stone");
  stone->transform()->setPosition({5.0f, 0.0f, 0.0f});
  stone->addComponent<engine::SphereCollider>()->radius = 0.2f;
  engine::GameObject* ball = engine::GameObject::create("Ball");
  ball->transform()->setPosition({-5.0f, 0.0f, 0.0f});
  ball->addComponent<engine::SphereCollider>()->radius = 0.2f;
  ball->addComponent<VolleyBall>();
  // One such step follows each move, so the trigger can report the entry or exit before the
  // animator is read.
  auto fixedStep = [] { step(0.02f); };

  // 0.5 from the centre is inside the trigger's radius of 1, while 5 is clear of it even with the
  // stone's own 0.2.
  stone->transform()->setPosition({0.5f, 0.0f, 0.0f});
  fixedStep();
  EXPECT_FALSE(animator->getBool("Toss")) << "only a volleyball is tossed";
  ball->transform()->setPosition({-0.5f, 0.0f, 0.0f});
  fixedStep();
  EXPECT_TRUE(animator->getBool("Toss"));
  EXPECT_FALSE(animator->getBool("Idle"));
  // The ball is still inside at this point; only the stone leaves.
  stone->transform()->setPosition({5.0f, 0.0f, 0.0f});
  fixedStep();
  EXPECT_FALSE(animator->getBool("Toss")) << "any object leaving ends the toss";
  EXPECT_TRUE(animator->getBool("Idle"));
}

TEST_F(SceneryTest, ARotaterTurnsItsTargetByItsVelocityInScaledTime) {
  engine::GameObject* mill = engine::GameObject::create("Mill");
  engine::GameObject* blades = engine::GameObject::create("Blades", mill->transform());
  blades->transform()->setLocalEulerAngles({0.0f, 90.0f, 0.0f});
  auto* rotater = mill->addComponent<Rotater>();
  rotater->setTarget(blades->transform());
  rotater->setVelocity({0.0f, 0.0f, 45.0f});
  frames(32);  // one second
  // A turn about the object's own axes is multiplied on the right of the start rotation; the
  // reverse order would turn the blades about the parent's z axis. The 45 degrees are the sum of
  // 32 steps of about 1.4.
  const engine::Quaternion expected =
      engine::Quaternion::euler({0.0f, 90.0f, 0.0f}) * engine::Quaternion::euler({0.0f, 0.0f, 45.0f});
  EXPECT_TRUE(blades->transform()->localRotation() == expected) << "about its own axes";
}

}  // namespace
