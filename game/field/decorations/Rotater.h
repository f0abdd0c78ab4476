#pragma once

#include "engine/base/Vector3.h"
#include "engine/objects/MonoBehaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

// Turns its target about the target's own axes by `velocity` degrees a second (scaled time).
class Rotater : public engine::MonoBehaviour {
 public:
  engine::Transform* target() const { return m_target.get(); }
  engine::Vector3 velocity() const { return m_velocity; }

  // The editor's values.
  void setTarget(engine::Transform* target) { m_target = target; }
  void setVelocity(engine::Vector3 degreesPerSecond) { m_velocity = degreesPerSecond; }

  void update() override;

 private:
  engine::Ref<engine::Transform> m_target;
  engine::Vector3 m_velocity;
};
