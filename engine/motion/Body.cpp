/*
 * Keeps each body on the physics scene's list from construction to destruction, and moves it in
 * straight steps of velocity times time.
 */
#include "engine/motion/Body.h"

#include "engine/motion/PhysicsScene.h"
#include "engine/objects/Transform.h"

namespace engine {

Body::Body() { PhysicsScene::addBody(this); }

Body::~Body() { PhysicsScene::removeBody(this); }

Vector3 Body::position() const { return transform()->position(); }

void Body::integrate(float seconds) {
  // A zero velocity returns early, so a resting body's transform is never written.
  if (m_kinematic || m_velocity == Vector3::zero()) return;
  Transform* at = transform();
  at->setPosition(at->position() + m_velocity * seconds);
}

}  // namespace engine
