/*
 * The end event that awake adds comes back by name through onAnimationEvent, which ignores other
 * names, and leads to the animator being switched off; static batching is a separate step that
 * applyStatics runs on request.
 */
#include "game/field/stalls/StallModel.h"

#include <string>

#include "engine/motion/StaticBatching.h"
#include "game/field/decorations/ShadowMeshCombiner.h"

namespace {

void markStatic(engine::GameObject& object) {
  object.setStatic(true);
  for (engine::Transform* child : object.transform()->children()) markStatic(*child->gameObject());
}

}  // namespace

void StallModel::awake() {
  if (engine::Animator* animator = m_animator.get()) {
    if (const auto& controller = animator->runtimeAnimatorController()) {
      for (const auto& clip : controller->animationClips) {
        // A clip that already has events is left alone, so a second pass over the same clip adds
        // no second end event. A StallOpen clip of length 1.5 gets its event at 1.5.
        if (!clip || !clip->events.empty()) continue;
        clip->addEvent({clip->length, std::string(EndAnimationEvent), clip->name});
      }
    }
    animator->setEnabled(false);
  }
  m_combiner = getComponentInChildren<ShadowMeshCombiner>(true);
}

void StallModel::applyStatics() {
  engine::GameObject* root = m_staticBatchingRoot.get();
  if (!root) return;
  markStatic(*root);
  engine::StaticBatching::combine(root);
}

void StallModel::onAnimationEvent(const engine::AnimationEvent& event) {
  if (event.functionName == EndAnimationEvent) onEndAnimationEvent(event.stringParameter);
}

void StallModel::onEndAnimationEvent(std::string_view clipName) {
  (void)clipName;
  if (engine::Animator* animator = m_animator.get()) animator->setEnabled(false);
}

void StallModel::Dispose(bool disposing) {
  if (disposing) {
    // The base Dispose runs last, after the merged shadows have been cleared.
    if (ShadowMeshCombiner* combiner = m_combiner.get()) combiner->clear();
  }
  DisposableBehaviour::Dispose(disposing);
}
