#pragma once

#include "engine/motion/Animator.h"
#include "engine/motion/TriggerListener.h"
#include "engine/objects/MonoBehaviour.h"
#include "engine/objects/Ref.h"

// A figure of the scenery that tosses the volleyball: when an object with a VolleyBall
// enters the trigger volume on its object its animator's "Toss" is set and "Idle" cleared;
// when any object leaves the volume, the other way round.
class Baller : public engine::MonoBehaviour, public engine::TriggerListener {
 public:
  static constexpr const char* Toss = "Toss";
  static constexpr const char* Idle = "Idle";

  engine::Animator* animator() const { return m_animator.get(); }
  // The editor's value.
  void setAnimator(engine::Animator* animator) { m_animator = animator; }

  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

 private:
  void setTossing(bool tossing);

  engine::Ref<engine::Animator> m_animator;
};
