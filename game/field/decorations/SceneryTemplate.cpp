/*
 * Builds the scenery that needs no record: clouds, a volleyball court and a windmill. Each builder
 * creates one root object per piece, places it and hangs its parts beneath it. Movement comes from
 * Rotater components that turn a child pivot, which carries whatever is attached to it.
 */
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Format.h"
#include "engine/motion/Animator.h"
#include "engine/motion/SphereCollider.h"
#include "engine/motion/SpriteRenderer.h"
#include "engine/objects/GameObject.h"
#include "game/field/decorations/Baller.h"
#include "game/field/decorations/Cloud.h"
#include "game/field/decorations/Rotater.h"
#include "game/field/decorations/VolleyBall.h"
#include "game/field/root/FieldTemplates.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr Vector3 kClouds[] = {{-50.0f, 45.0f, 10.0f}, {-10.0f, 55.0f, 40.0f}, {25.0f, 50.0f, -5.0f},
                               {60.0f, 60.0f, 35.0f}};

void buildClouds() {
  for (std::size_t index = 0; index < std::size(kClouds); ++index) {
    // Names count from 1, so the four table entries become Cloud_1 to Cloud_4.
    GameObject* object = GameObject::create(engine::format("Cloud_{0}", index + 1));
    TemplateBuild build(*object);
    object->transform()->setPosition(kClouds[index]);
    auto* sprite = object->addComponent<engine::SpriteRenderer>();
    sprite->color = engine::Color(1.0f, 1.0f, 1.0f, 0.8f);
    auto* cloud = object->addComponent<Cloud>();
    cloud->setSpriteRenderer(sprite);
    cloud->setFadeDistance(40.0f);
  }
}

// Two players on the beach and a ball swung over their heads in turn by a turning arm, so
// each one tosses it as it comes by.
void buildVolleyCourt() {
  GameObject* court = GameObject::create("VolleyCourt");
  TemplateBuild build(*court);
  court->transform()->setPosition({55.0f, 0.0f, -20.0f});
  // The players stand 4 units either side of the court's centre, the same distance as the ball
  // from the arm's pivot. Change one and the ball no longer passes over them.
  for (const auto& [name, x] : {std::pair{"Baller_A", -4.0f}, std::pair{"Baller_B", 4.0f}}) {
    GameObject& player = FieldTemplates::child(*court, name, {x, 0.0f, 0.0f});
    player.addComponent<engine::SpriteRenderer>()->color = engine::Color(0.85f, 0.45f, 0.30f);
    auto* volume = player.addComponent<engine::SphereCollider>();
    // A trigger reports the overlap without pushing the ball off its circle. Centre height 1.5
    // with radius 1.5 covers heights 0 to 3, and the ball passes at height 2.
    volume->isTrigger = true;
    volume->center = {0.0f, 1.5f, 0.0f};
    volume->radius = 1.5f;
    player.addComponent<Baller>()->setAnimator(player.addComponent<engine::Animator>());
  }
  GameObject& arm = FieldTemplates::child(*court, "BallArm", {0.0f, 0.0f, 0.0f});
  auto* swing = arm.addComponent<Rotater>();
  swing->setTarget(arm.transform());
  // At 90 degrees a second a full turn takes 4 seconds, so the ball, which starts over Baller_B,
  // reaches one player or the other every 2 seconds.
  swing->setVelocity({0.0f, 90.0f, 0.0f});
  // Being a child of the arm, the ball circles the court without any movement code of its own.
  GameObject& ball = FieldTemplates::child(arm, "VolleyBall", {4.0f, 2.0f, 0.0f});
  ball.addComponent<engine::SpriteRenderer>()->color = engine::Color(0.95f, 0.95f, 0.85f);
  ball.addComponent<engine::SphereCollider>()->radius = 0.3f;
  ball.addComponent<VolleyBall>();
}

void buildWindmill() {
  GameObject* mill = GameObject::create("Windmill");
  TemplateBuild build(*mill);
  mill->transform()->setPosition({-60.0f, 0.0f, 55.0f});
  mill->addComponent<engine::SpriteRenderer>()->color = engine::Color(0.80f, 0.75f, 0.65f);
  GameObject& blades = FieldTemplates::child(*mill, "Blades", {0.0f, 8.0f, -1.0f});
  blades.addComponent<engine::SpriteRenderer>()->color = engine::Color(0.55f, 0.40f, 0.30f);
  // The component sits on the mill but targets the blades, so the tower stands still while they
  // turn about their z axis, once every 8 seconds at 45 degrees a second.
  auto* turn = mill->addComponent<Rotater>();
  turn->setTarget(blades.transform());
  turn->setVelocity({0.0f, 0.0f, 45.0f});
}

}  // namespace

void FieldTemplates::buildScenery() {
  buildClouds();
  buildVolleyCourt();
  buildWindmill();
}
