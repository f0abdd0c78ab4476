#pragma once

#include <any>
#include <cstddef>

#include "framework/core/state/StateMachine.h"

class CameraController;

// The base of the camera's modes: a case of the camera's state machine that knows its
// controller. Every step is empty here.
class CameraStateMachineCase : public Tamlib::StateMachineCase {
 public:
  CameraStateMachineCase(Tamlib::StateMachine& stateMachine, CameraController& controller)
      : StateMachineCase(stateMachine), m_controller(&controller) {}

  CameraController& controller() const { return *m_controller; }

 protected:
  // The argument at `index` when there is one of type T, else null.
  template <class T>
  static const T* argument(const Tamlib::StateArgs& args, std::size_t index) {
    return index < args.size() ? std::any_cast<T>(&args[index]) : nullptr;
  }

 private:
  CameraController* m_controller;
};
