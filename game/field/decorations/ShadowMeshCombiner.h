#pragma once

#include "engine/objects/MonoBehaviour.h"

// Merges the shadow-casting meshes of a revealed model into one shadow-only mesh. So far only
// what the stalls call.
class ShadowMeshCombiner : public engine::MonoBehaviour {
 public:
  // Merges the shadows.
  void combine();
  // Drops the merged mesh and shows the sources' shadows again.
  void clear();
};
