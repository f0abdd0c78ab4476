/*
 * Advances a point along a line by accumulating covered distance and turning it into a fraction of
 * the whole length. The move curve bends only that fraction, while the acceleration curve changes
 * the speed that feeds the distance. initialize must run before the first update, which itself
 * answers zero-length moves and so keeps step from dividing by zero.
 */
#include "framework/core/motion/Mover.h"

#include <algorithm>

namespace Tamlib {

void Mover::initialize(engine::Vector3 startPos, engine::Vector3 endPos, float moveTime) {
  m_startPos = startPos;
  m_endPos = endPos;
  m_curPos = startPos;
  m_elapsedMoveLen = 0.0f;
  m_elapsedTime = 0.0f;
  m_moveTime = moveTime;
  // calcDir measures the length that calcMoveV divides by the time, so it goes first.
  calcDir();
  calcMoveV(m_totalMoveLen, moveTime);
}

void Mover::calcDir() {
  engine::Vector3 delta = m_endPos - m_startPos;
  m_totalMoveLen = delta.magnitude();
  m_dir = m_totalMoveLen > 1e-5f ? delta / m_totalMoveLen : engine::Vector3::zero();
}

void Mover::calcMoveV(float moveLen, float moveTime) {
  m_moveV = moveLen / moveTime;
  m_moveV0 = m_moveV;
}

bool Mover::step(float dt, const engine::AnimationCurve* moveCurve, const engine::AnimationCurve* accelerationCurve) {
  // The acceleration curve reads the covered distance, bounded by the move time, as its
  // elapsed value.
  m_elapsedTime = std::min(m_elapsedMoveLen, m_moveTime);
  // Starts from the initial speed each time, so the curve's additions don't pile up over the
  // steps.
  if (accelerationCurve) m_moveV = m_moveV0 + accelerationCurve->evaluate(m_elapsedTime / m_moveTime) * m_elapsedTime;
  float next = m_elapsedMoveLen + m_moveV * dt;
  if (next > m_totalMoveLen) {
    m_curPos = m_endPos;
    return true;
  }
  m_elapsedMoveLen = next;
  float f = std::min(next / m_totalMoveLen, 1.0f);
  // With length 10 and 2.5 covered, f is 0.25; a curve giving 0.5 there draws the point at 5, but
  // the covered distance stays 2.5. The lower bound matters when the acceleration curve drives the
  // distance below zero.
  f = moveCurve ? std::clamp(moveCurve->evaluate(f), 0.0f, 1.0f) : std::max(f, 0.0f);
  m_curPos = m_startPos + (m_endPos - m_startPos) * f;
  return false;
}

}  // namespace Tamlib
