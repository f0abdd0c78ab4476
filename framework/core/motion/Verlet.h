#pragma once

#include <memory>
#include <vector>

#include "engine/base/Vector3.h"

namespace Tamlib {

// A point of a position-based simulation: its velocity is what moved since the last step.
class VerletParticle {
 public:
  explicit VerletParticle(engine::Vector3 position) : pos(position), lastPos(position) {}
  engine::Vector3 pos;
  engine::Vector3 lastPos;
};

class Constraint {
 public:
  virtual ~Constraint() = default;
  virtual void Relax(float deltaTime, float stepCoef) = 0;
};

// Keeps two particles at a rest distance, as stiff as asked.
class DistanceConstraint : public Constraint {
 public:
  // The rest distance is the present one. A particle joined to itself is refused (logged)
  // and the constraint is left without particles.
  DistanceConstraint(std::shared_ptr<VerletParticle> a, std::shared_ptr<VerletParticle> b, float stiffness);
  DistanceConstraint(std::shared_ptr<VerletParticle> a, std::shared_ptr<VerletParticle> b, float stiffness,
                     float distance);
  void Relax(float deltaTime, float stepCoef) override;

  std::shared_ptr<VerletParticle> a;
  std::shared_ptr<VerletParticle> b;
  float stiffness = 0.0f;
  float distance = 0.0f;
};

// Holds a particle at a position.
class PinConstraint : public Constraint {
 public:
  // Moves the particle to the position.
  PinConstraint(std::shared_ptr<VerletParticle> a, engine::Vector3 position);
  // Pins the particle where it is.
  explicit PinConstraint(std::shared_ptr<VerletParticle> a);
  void Relax(float deltaTime, float stepCoef) override;

  std::shared_ptr<VerletParticle> a;
  engine::Vector3 pos;
};

// Particles integrated with gravity and friction, then relaxed by their constraints in 60
// passes per step: distance constraints first, pins last, so pins win each pass. Only
// constraints of exactly these two classes are relaxed.
class Verlet {
 public:
  static constexpr int RelaxPasses = 60;

  void ForceUpdate(float deltaTime);
  // Every distance constraint takes the stiffness.
  void SetStiffness(float stiffness);
  void Dispose();

  engine::Vector3 Gravity() const { return m_gravity; }
  void setGravity(engine::Vector3 gravity) { m_gravity = gravity; }
  float Friction() const { return m_friction; }
  void setFriction(float friction) { m_friction = friction; }

  std::vector<std::shared_ptr<VerletParticle>> particles;
  std::vector<std::shared_ptr<Constraint>> constraints;

 private:
  engine::Vector3 m_gravity{0.0f, 0.2f, 0.0f};
  float m_friction = 0.99f;
};

}  // namespace Tamlib
