#pragma once

#include "engine/motion/AnimationClip.h"

namespace engine {

// A component that takes the animation events of the animator on its game object, as a
// script with methods named by the events does. Each event goes to every receiver on the
// object (enabled or not), in component order; a receiver picks the events it knows by
// functionName and ignores the others. An event no component receives is dropped.
class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  virtual void onAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace engine
