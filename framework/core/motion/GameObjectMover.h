#pragma once

#include <functional>

#include "engine/base/Vector3.h"
#include "engine/objects/MonoBehaviour.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Routine.h"

namespace Tamlib {

// Moves a transform in a straight line at constant speed while turning its forward axis
// toward the move, as routines on a host component. One move and one turn at a time; a new
// one replaces the running one. The mover must outlive its routines (stop them first).
class GameObjectMover {
 public:
  using Callback = std::function<void(bool done)>;

  void move(engine::MonoBehaviour* host, engine::Transform* target, engine::Vector3 destPosition, float moveV,
            bool isLocal, Callback callback);
  // A half turn takes a second and no turn nothing, never longer than moveTime.
  void forward(engine::MonoBehaviour* host, engine::Transform* target, engine::Vector3 destDir, float moveTime);
  void stop(engine::MonoBehaviour* host);
  void stopMove(engine::MonoBehaviour* host);
  void stopForward(engine::MonoBehaviour* host);

  bool isMoving() const { return m_coMove.isRunning(); }
  bool isTurning() const { return m_coForward.isRunning(); }

 private:
  engine::Routine coMove(engine::MonoBehaviour* host, engine::Transform* target, engine::Vector3 destPosition,
                         float moveV, bool isLocal, Callback callback);
  engine::Routine coForward(engine::Transform* target, engine::Vector3 destDir, float moveTime, float maxRotationTime);

  engine::Coroutine m_coMove;
  engine::Coroutine m_coForward;
};

}  // namespace Tamlib
