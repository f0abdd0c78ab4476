#pragma once

#include "framework/core/singletons/DisposableBehaviour.h"

// The harbour's camera with its touch rig. So far only what the harbour root calls: the touch
// switch, whose state is kept.
class CameraController : public Tamlib::DisposableBehaviour {
 public:
  bool isActiveTouch() const { return m_activeTouch; }
  // Turns touch panning and pinching on or off.
  void setActiveTouch(bool active) { m_activeTouch = active; }

 private:
  bool m_activeTouch = true;
};
