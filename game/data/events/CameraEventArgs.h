/*
 * Carries the on or off value with its event key; Config sets both and returns the same object, so
 * a call can be chained.
 */
#pragma once

#include "framework/core/events/BaseEventArgs.h"
#include "game/data/events/EventKeys.h"

// Camera touch on or off (eCameraEvent SetActiveTouch).
class SetActiveTouchEventArgs : public Tamlib::Events::BaseEventArgs {
 public:
  SetActiveTouchEventArgs& Config(eCameraEvent type, bool active) {
    m_eventType = type;
    m_active = active;
    return *this;
  }
  bool active() const { return m_active; }

 private:
  bool m_active = false;
};
