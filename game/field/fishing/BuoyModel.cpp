/*
 * Marks the end of the animator's clips once in awake, then answers those marks by switching the
 * animator off until something enables it again.
 */
#include "game/field/fishing/BuoyModel.h"

#include <string>

void BuoyModel::awake() {
  engine::Animator* animator = m_animator.get();
  if (!animator) return;
  if (const auto& controller = animator->runtimeAnimatorController()) {
    for (const auto& clip : controller->animationClips) {
      // A clip that has events is left alone, so meeting the same clip again adds no second end
      // event.
      if (!clip || !clip->events.empty()) continue;
      clip->addEvent({clip->length, std::string(EndAnimationEvent), clip->name});
    }
  }
  animator->setEnabled(false);
}

void BuoyModel::onAnimationEvent(const engine::AnimationEvent& event) {
  if (event.functionName == EndAnimationEvent) onEndAnimationEvent(event.stringParameter);
}

void BuoyModel::onEndAnimationEvent(std::string_view clipName) {
  (void)clipName;
  if (engine::Animator* animator = m_animator.get()) animator->setEnabled(false);
}
