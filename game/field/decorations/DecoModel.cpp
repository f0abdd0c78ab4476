/*
 * Readies a decoration model on wake by switching its animator off and finding its shadow
 * combiner; static flags and batching wait for applyStatics.
 */
#include "game/field/decorations/DecoModel.h"

#include "engine/motion/StaticBatching.h"

namespace {

// Flags the object before its children, down to the leaves.
void markStatic(engine::Transform& at) {
  at.gameObject()->setStatic(true);
  for (engine::Transform* child : at.children()) markStatic(*child);
}

}  // namespace

void DecoModel::awake() {
  if (engine::Animator* model = m_animator.get()) model->setEnabled(false);
  m_combiner = getComponentInChildren<ShadowMeshCombiner>(true);
}

void DecoModel::applyStatics() {
  engine::GameObject* root = m_staticBatchingRoot.get();
  if (!root) return;
  markStatic(*root->transform());
  engine::StaticBatching::combine(root);
}
