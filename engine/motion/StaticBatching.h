#pragma once

namespace engine {

class GameObject;

// Static batching of a subtree, as state: the renderers join one batch, which the engine
// would draw as one mesh from then on.
class StaticBatching {
 public:
  // Joins every MeshRenderer under `root` (root included, active objects only) that has a
  // MeshFilter with a mesh beside it into a static batch, whether or not the objects are
  // marked static. Renderers already batched stay as they are. Answers how many joined; 0
  // for no root.
  static int combine(GameObject* root);
};

}  // namespace engine
