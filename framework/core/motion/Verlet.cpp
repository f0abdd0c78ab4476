/*
 * Steps a particle system by moving each particle on from its last displacement, then correcting
 * positions through repeated constraint passes. Constraints write straight into the shared
 * particles, so each one sees the corrections made before it. Velocity is never stored: whatever a
 * constraint moves becomes part of the next step's velocity.
 */
#include "framework/core/motion/Verlet.h"

#include <typeinfo>

#include "engine/base/Log.h"

namespace Tamlib {

namespace {

// Only these two classes are relaxed, never a class derived from them.
template <class Exact>
bool isExactly(const Constraint& constraint) {
  // typeid on a polymorphic reference gives the object's real class, so a derived class compares
  // unequal where a dynamic_cast would accept it.
  return typeid(constraint) == typeid(Exact);
}

}  // namespace

DistanceConstraint::DistanceConstraint(std::shared_ptr<VerletParticle> a_, std::shared_ptr<VerletParticle> b_,
                                       float stiffness_)
    : stiffness(stiffness_) {
  // Two null pointers also count as equal here. With just one null, the distance stays 0 and Relax
  // does nothing.
  if (a_ == b_) {
    engine::Log::log("Can't constrain a particle to itself!");
    return;
  }
  a = std::move(a_);
  b = std::move(b_);
  if (a && b) distance = (a->pos - b->pos).magnitude();
}

DistanceConstraint::DistanceConstraint(std::shared_ptr<VerletParticle> a_, std::shared_ptr<VerletParticle> b_,
                                       float stiffness_, float distance_)
    : a(std::move(a_)), b(std::move(b_)), stiffness(stiffness_), distance(distance_) {}

void DistanceConstraint::Relax(float deltaTime, float stepCoef) {
  if (!a || !b) return;
  engine::Vector3 normal = a->pos - b->pos;
  float m2 = engine::Vector3::dot(normal, normal);
  // Two particles on one spot give no direction to push along (and would divide by zero).
  if (m2 == 0.0f) return;
  // Compares squared lengths, which spares a square root; k is negative when the particles are too
  // far apart. At rest distance 1 and a gap of 2 the ratio is (1 - 4) / 4 = -0.75; if the other
  // factors multiply to 0.1, each particle moves 0.15 and the gap becomes 1.7.
  float k = stiffness * ((distance * distance - m2) / m2) * stepCoef * deltaTime;
  a->pos += normal * k;
  b->pos -= normal * k;
}

PinConstraint::PinConstraint(std::shared_ptr<VerletParticle> a_, engine::Vector3 position)
    : a(std::move(a_)), pos(position) {
  if (a) a->pos = position;
}

PinConstraint::PinConstraint(std::shared_ptr<VerletParticle> a_) : a(std::move(a_)) {
  if (a) pos = a->pos;
}

void PinConstraint::Relax(float, float) {
  if (a) a->pos = pos;
}

void Verlet::ForceUpdate(float deltaTime) {
  for (const auto& particle : particles) {
    // Must be read before lastPos is overwritten on the next line, or the velocity would be zero.
    engine::Vector3 velocity = (particle->pos - particle->lastPos) * m_friction * deltaTime;
    particle->lastPos = particle->pos;
    particle->pos = particle->pos + velocity + m_gravity * deltaTime;
  }
  // Spreads the correction over the passes, so one pass applies a sixtieth of the stiffness.
  constexpr float stepCoef = 1.0f / RelaxPasses;
  for (int pass = 0; pass < RelaxPasses; ++pass) {
    for (const auto& constraint : constraints)
      if (isExactly<DistanceConstraint>(*constraint)) constraint->Relax(deltaTime, stepCoef);
    for (const auto& constraint : constraints)
      if (isExactly<PinConstraint>(*constraint)) constraint->Relax(deltaTime, stepCoef);
  }
}

void Verlet::SetStiffness(float stiffness) {
  // Pins have no stiffness; the exact type check is what makes the static_cast valid.
  for (const auto& constraint : constraints)
    if (isExactly<DistanceConstraint>(*constraint)) static_cast<DistanceConstraint&>(*constraint).stiffness = stiffness;
}

// Drops only this system's references: particles and pins held elsewhere live on, and gravity and
// friction are kept.
void Verlet::Dispose() {
  particles.clear();
  constraints.clear();
}

}  // namespace Tamlib
