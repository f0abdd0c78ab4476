#pragma once

#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/motion/LineRenderer.h"
#include "framework/core/singletons/DisposableBehaviour.h"
#include "framework/core/motion/Verlet.h"

namespace Tamlib {

// A rope drawn by the object's line renderer: a chain of particles pinned at both ends.
// A derived rope builds it in createVerlet and moves the pins in updateStartEnd; the owner
// calls updateLine every frame (the rope has no frame hook of its own, and `update` is the
// engine's per-frame hook, so the step has its own name).
class VerletLine : public DisposableBehaviour {
 public:
  using DisposableBehaviour::Dispose;

  void awake() override;

  virtual void initialize(engine::Vector3 startPosition, engine::Vector3 endPosition, engine::Color color);
  // Moves the pins, steps the system by the smoothed frame time and redraws the line.
  virtual void updateLine();

  // Takes the constraint out of the system (to let an end go, for instance).
  void remove(const std::shared_ptr<PinConstraint>& constraint);

  const std::shared_ptr<PinConstraint>& start() const { return m_verletStartConstraint; }
  const std::shared_ptr<PinConstraint>& end() const { return m_verletEndConstraint; }
  void setGravity(engine::Vector3 gravity) { m_verlet.setGravity(gravity); }
  void setFriction(float friction) { m_verlet.setFriction(friction); }
  void setStiffness(float stiffness) { m_verlet.SetStiffness(stiffness); }
  const Verlet& verlet() const { return m_verlet; }
  engine::LineRenderer* lineRenderer() const { return m_lineRenderer; }

 protected:
  void Dispose(bool disposing) override;
  virtual void initLineRenderer(engine::Color color) { (void)color; }
  virtual void createVerlet(engine::Vector3 startPosition, engine::Vector3 endPosition) {
    (void)startPosition;
    (void)endPosition;
  }
  virtual void updateStartEnd() {}
  virtual void updateLinePositions();
  // Rebuilds the rope through the positions (at least one): a pin on the first particle, a
  // distance constraint from each later particle to the one before, a pin on the last.
  void createVerlet(float stiffness, engine::Vector3 gravity, float friction,
                    const std::vector<engine::Vector3>& positions);

  engine::LineRenderer* m_lineRenderer = nullptr;
  Verlet m_verlet;
  std::shared_ptr<PinConstraint> m_verletStartConstraint;
  std::shared_ptr<PinConstraint> m_verletEndConstraint;
};

}  // namespace Tamlib
