#pragma once

#include <functional>

#include "engine/motion/AnimationEventReceiver.h"
#include "engine/objects/MonoBehaviour.h"

// The box model's open animation calls onBoxOpenEvent at the frame the lid flies open; the
// box opening sets what happens then: the opening effect first, then the card.
class ManagerBoxAnimEvent : public engine::MonoBehaviour, public engine::AnimationEventReceiver {
 public:
  static constexpr const char* BoxOpenEvent = "onBoxOpenEvent";

  std::function<void()> boxOpenEffectCallback;
  std::function<void()> boxOpenCardCallback;

  // Runs the effect callback and then the card callback, each only when set.
  void onBoxOpenEvent();
  void onAnimationEvent(const engine::AnimationEvent& event) override;
};
