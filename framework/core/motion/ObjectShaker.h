#pragma once

#include "engine/base/Vector3.h"
#include "engine/objects/MonoBehaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Routine.h"

namespace Tamlib {

// Random shakes of a host's object around a recorded origin, a set number of times or
// endlessly, as routines on the host. The shaker must outlive its routines (stop first).
class ObjectShaker {
 public:
  struct Data {
    engine::Ref<engine::MonoBehaviour> host;  // whose object shakes; the routines run on it
    float startDelay = 0.0f;
    bool isLocalPosition = true;
    engine::Vector3 shakeDir;
    float shakeTime = 0.0f;
    float shakeIntensity = 1.0f;
    int count = 1;  // negative: endless
    float countInterval = 0.0f;
    bool isLoop() const { return count < 0; }
  };

  // Copies the settings and records the origin; starts a shake only when none runs (a run
  // during a shake only moves the origin to where the object now is).
  void run(const Data& data);
  // Ends the shake and puts the object back at the origin; nothing when the host is gone.
  void stop();
  void setOriPosition();
  void setObjectPosition(engine::Transform* transform, engine::Vector3 position) const;
  // A random float in [-v, v] times the intensity.
  float getShakeValue(float v) const;

  bool isShaking() const { return m_coShake.isRunning(); }
  engine::Vector3 oriPosition() const { return m_oriPosition; }

 private:
  engine::Routine coShakeCount();
  engine::Routine coShakeLoop();
  engine::Routine coOneShake();
  // Starts one shake as a routine of its own and waits for it.
  engine::Coroutine startOneShake();

  engine::Coroutine m_coShake;
  engine::Coroutine m_coOneShake;
  engine::Vector3 m_oriPosition;
  Data m_data;
};

}  // namespace Tamlib
