#pragma once

#include "engine/base/Vector3.h"
#include "engine/objects/Behaviour.h"

namespace engine {

// A moving body: the physics part of a game object that steering drives. Its position is
// the game object's world position. After the behaviours' fixed updates of each fixed step
// (Time::fixedDeltaTime(), 0.02 s), the physics moves every enabled body on an active object
// by velocity × fixedDeltaTime; nothing moves it between fixed steps. Then trigger contacts
// are found (see Collider).
//
// - A kinematic body is not moved by its velocity (code or animation places it); it keeps
//   the velocity it was given, for whoever reads it.
// - Bodies feel no gravity and do not collide: solid colliders do not push each other.
// - The movement plane is the ground (XZ): Steering keeps velocities in it, so a steered
//   body keeps its height.
class Body : public Behaviour {
 public:
  Body();
  ~Body() override;

  Vector3 velocity() const { return m_velocity; }
  void setVelocity(Vector3 velocity) { m_velocity = velocity; }
  bool isKinematic() const { return m_kinematic; }
  void setKinematic(bool kinematic) { m_kinematic = kinematic; }

  // The game object's world position (place a body through its transform).
  Vector3 position() const;
  // The position in the movement plane (height dropped).
  Vector3 planePosition() const { return toMovementPlane(position()); }
  // A point or vector in the movement plane: its height (y) becomes 0.
  static constexpr Vector3 toMovementPlane(Vector3 v) { return {v.x, 0.0f, v.z}; }

 private:
  friend class PhysicsScene;
  // The physics' part of a fixed step: moves the body by its velocity unless kinematic.
  void integrate(float seconds);

  Vector3 m_velocity;
  bool m_kinematic = false;
};

}  // namespace engine
