/*
 * Builds a chain of particles from a list of positions, simulates it and copies the particle
 * positions to a line renderer. Particle order, line point order and position order are the same,
 * so one index serves all three. The chain must be built before updateLine has anything to draw,
 * and a rebuild replaces the old chain entirely.
 */
#include "framework/core/motion/VerletLine.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/runtime/Time.h"

namespace Tamlib {

void VerletLine::awake() {
  m_lineRenderer = getComponent<engine::LineRenderer>();
  if (!m_lineRenderer) m_lineRenderer = gameObject()->addComponent<engine::LineRenderer>();
}

void VerletLine::initialize(engine::Vector3 startPosition, engine::Vector3 endPosition, engine::Color color) {
  // Both calls are virtual hooks that do nothing here; a derived rope supplies the look and the
  // positions.
  initLineRenderer(color);
  createVerlet(startPosition, endPosition);
}

void VerletLine::createVerlet(float stiffness, engine::Vector3 gravity, float friction,
                              const std::vector<engine::Vector3>& positions) {
  m_verlet.Dispose();
  // The pins hold their particles, so they are released too; after an empty list, start and end
  // give null.
  m_verletStartConstraint.reset();
  m_verletEndConstraint.reset();
  if (positions.empty()) {
    if (m_lineRenderer) m_lineRenderer->setPositionCount(0);
    return;
  }
  for (engine::Vector3 position : positions) {
    auto particle = std::make_shared<VerletParticle>(position);
    if (m_verlet.particles.empty()) {
      m_verletStartConstraint = std::make_shared<PinConstraint>(particle);
      m_verlet.constraints.push_back(m_verletStartConstraint);
    } else {
      // The new particle isn't in the list yet, so back() is its predecessor. Three positions give
      // two distance constraints and two pins.
      m_verlet.constraints.push_back(std::make_shared<DistanceConstraint>(particle, m_verlet.particles.back(), stiffness));
    }
    m_verlet.particles.push_back(particle);
  }
  m_verletStartConstraint->pos = positions.front();
  // With a single position both pins hold the same particle, and this one, relaxed later, wins.
  m_verletEndConstraint = std::make_shared<PinConstraint>(m_verlet.particles.back());
  m_verlet.constraints.push_back(m_verletEndConstraint);
  m_verlet.setGravity(gravity);
  m_verlet.setFriction(friction);
  m_verlet.SetStiffness(stiffness);
  if (m_lineRenderer) m_lineRenderer->setPositionCount(static_cast<int>(m_verlet.particles.size()));
}

void VerletLine::updateLine() {
  // The pins move first so that this frame's step already pulls the chain toward them.
  updateStartEnd();
  m_verlet.ForceUpdate(engine::Time::smoothDeltaTime());
  updateLinePositions();
}

void VerletLine::updateLinePositions() {
  if (!m_lineRenderer) return;
  for (std::size_t i = 0; i < m_verlet.particles.size(); ++i)
    m_lineRenderer->setPosition(static_cast<int>(i), m_verlet.particles[i]->pos);
}

void VerletLine::remove(const std::shared_ptr<PinConstraint>& constraint) {
  // The particle stays in the chain, and start or end still returns the pin, but moving that pin
  // no longer has an effect.
  std::erase(m_verlet.constraints, std::static_pointer_cast<Constraint>(constraint));
}

void VerletLine::Dispose(bool disposing) {
  DisposableBehaviour::Dispose(disposing);
  if (disposing) m_verlet.Dispose();
}

}  // namespace Tamlib
