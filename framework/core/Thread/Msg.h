#pragma once

#include <cstdint>

namespace Tamlib {

enum class eMsgUpdateType : std::uint8_t { None = 0, EndOfFrame = 1, PhysicsStep = 2 };

// A piece of work run later by a message manager; a derived message puts it in action.
// The priority is kept but not used: messages run in the order they were added.
class Msg {
 public:
  Msg(int priority_, float delay_) : priority(priority_), delay(delay_) {}
  virtual ~Msg() = default;
  virtual void action() {}

  int priority = 0;
  float delay = 0.0f;
  bool isScaledTime = false;  // the delay counts real time unless set
  eMsgUpdateType updateType = eMsgUpdateType::None;
};

}  // namespace Tamlib
