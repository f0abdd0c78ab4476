#pragma once

#include "engine/base/Vector3.h"
#include "engine/motion/AnimationCurve.h"

namespace Tamlib {

// A point moving from a start to an end in a given time, stepped by its owner with the
// frame's delta time. The move curve reshapes where the point is along the line, never how
// long the move takes. A step that lands exactly on the length reports not done; the next
// one reports done, as does every step after the end.
class Mover {
 public:
  void initialize(engine::Vector3 startPos, engine::Vector3 endPos, float moveTime);

  // Either curve may be null; the callback takes (done, current point).
  template <class Callback>
  void update(float dt, const engine::AnimationCurve* moveCurve, const engine::AnimationCurve* accelerationCurve,
              Callback&& callback) {
    if (m_totalMoveLen <= 0.0f) {
      callback(true, m_curPos);
      return;
    }
    bool done = step(dt, moveCurve, accelerationCurve);
    callback(done, m_curPos);
  }

  void calcDir();
  void calcMoveV(float moveLen, float moveTime);
  float calvLastMoveTime() const { return m_totalMoveLen / m_moveV; }

  engine::Vector3 startPos() const { return m_startPos; }
  engine::Vector3 endPos() const { return m_endPos; }
  engine::Vector3 currentPos() const { return m_curPos; }
  float moveV() const { return m_moveV; }

 private:
  bool step(float dt, const engine::AnimationCurve* moveCurve, const engine::AnimationCurve* accelerationCurve);

  engine::Vector3 m_dir;
  engine::Vector3 m_endPos;
  engine::Vector3 m_startPos;
  engine::Vector3 m_curPos;
  float m_moveV = 1.0f;
  float m_totalMoveLen = 0.0f;
  float m_elapsedMoveLen = 0.0f;
  float m_elapsedTime = 0.0f;
  float m_moveTime = 0.0f;
  float m_moveV0 = 0.0f;
};

}  // namespace Tamlib
