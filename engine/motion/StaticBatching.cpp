/*
 * Marks renderers as batched by setting a flag on each one that has a mesh; no geometry is merged.
 */
#include "engine/motion/StaticBatching.h"

#include "engine/motion/MeshFilter.h"
#include "engine/motion/MeshRenderer.h"
#include "engine/objects/GameObject.h"

namespace engine {

int StaticBatching::combine(GameObject* root) {
  if (!root) return 0;
  int joined = 0;
  for (MeshRenderer* renderer : root->getComponentsInChildren<MeshRenderer>()) {
    const MeshFilter* filter = renderer->getComponent<MeshFilter>();
    // Skipping flagged renderers keeps the count to new ones, so repeating the call on an
    // unchanged subtree answers 0.
    if (renderer->m_staticBatched || !filter || !filter->sharedMesh()) continue;
    renderer->m_staticBatched = true;
    ++joined;
  }
  return joined;
}

}  // namespace engine
