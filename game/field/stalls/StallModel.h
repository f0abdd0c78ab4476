#pragma once

#include <string_view>

#include "engine/motion/AnimationEventReceiver.h"
#include "engine/motion/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "framework/core/singletons/DisposableBehaviour.h"

class ShadowMeshCombiner;

// A stall's view. Its animator plays only the stall's reveal: when the view is created it
// gives every clip without events an event at its end, switches the animator off and finds
// the shadow combiner among its children; the reveal cut scene switches the animator on, and
// the end of a clip switches it off again. Sits on the animator's object, which hands it the
// clips' events.
class StallModel : public Tamlib::DisposableBehaviour, public engine::AnimationEventReceiver {
 public:
  using DisposableBehaviour::Dispose;

  // The name of the end-of-clip event the view adds.
  static constexpr std::string_view EndAnimationEvent = "onEndAnimationEvent";

  engine::Animator* animator() const { return m_animator.get(); }
  ShadowMeshCombiner* combiner() const { return m_combiner.get(); }

  // The editor's values.
  void setAnimator(engine::Animator* animator) { m_animator = animator; }
  void setStaticBatchingRoot(engine::GameObject* root) { m_staticBatchingRoot = root; }

  // Marks every object under the static-batching root (the root too) static and batches
  // them as static geometry.
  void applyStatics();
  void onEndAnimationEvent(std::string_view clipName);
  void onAnimationEvent(const engine::AnimationEvent& event) override;

  void awake() override;

 protected:
  // Clears the merged shadows.
  void Dispose(bool disposing) override;

 private:
  engine::Ref<engine::Animator> m_animator;
  engine::Ref<engine::GameObject> m_staticBatchingRoot;
  engine::Ref<ShadowMeshCombiner> m_combiner;
};
