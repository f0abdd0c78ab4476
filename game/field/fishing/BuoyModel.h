#pragma once

#include <string_view>

#include "engine/motion/AnimationEventReceiver.h"
#include "engine/motion/Animator.h"
#include "engine/objects/MonoBehaviour.h"
#include "engine/objects/Ref.h"

// The buoy of an activated fishing spot. Its animator plays only the spot's reveal: when the
// buoy is created it gives every clip without events an event at its end and switches the
// animator off; the reveal cut scene switches it on, and the end of a clip switches it off
// again. Sits on the animator's object, which hands it the clips' events.
class BuoyModel : public engine::MonoBehaviour, public engine::AnimationEventReceiver {
 public:
  // The name of the end-of-clip event the buoy adds.
  static constexpr std::string_view EndAnimationEvent = "onEndAnimationEvent";

  engine::Animator* animator() const { return m_animator.get(); }
  // The editor's value.
  void setAnimator(engine::Animator* animator) { m_animator = animator; }

  void onEndAnimationEvent(std::string_view clipName);
  void onAnimationEvent(const engine::AnimationEvent& event) override;

  void awake() override;

 private:
  engine::Ref<engine::Animator> m_animator;
};
