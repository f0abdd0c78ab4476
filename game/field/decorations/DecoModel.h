#pragma once

#include "engine/motion/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/MonoBehaviour.h"
#include "engine/objects/Ref.h"
#include "game/field/decorations/ShadowMeshCombiner.h"

// A decoration's visible model. Its animator is switched off when the model wakes and is
// driven by the reveal cut scene; its shadow combiner is the first one among its children
// (inactive ones included) when it wakes, or none.
class DecoModel : public engine::MonoBehaviour {
 public:
  engine::Animator* animator() const { return m_animator.get(); }
  ShadowMeshCombiner* combiner() const { return m_combiner.get(); }
  engine::GameObject* staticBatchingRoot() const { return m_staticBatchingRoot.get(); }

  // The editor's values.
  void setAnimator(engine::Animator* animator) { m_animator = animator; }
  void setStaticBatchingRoot(engine::GameObject* root) { m_staticBatchingRoot = root; }

  // Marks the static-batching root and everything under it static and batches that
  // subtree; nothing without a root.
  void applyStatics();

  void awake() override;

 private:
  engine::Ref<engine::Animator> m_animator;
  engine::Ref<engine::GameObject> m_staticBatchingRoot;
  engine::Ref<ShadowMeshCombiner> m_combiner;
};
