#pragma once

#include <vector>

#include "engine/motion/MeshFilter.h"
#include "engine/objects/MonoBehaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "game/field/decorations/ShadowMesh.h"

// Merges the shadow-casting meshes of a model (its ShadowMesh sources) into one mesh that
// only casts shadows, so a revealed stall or decoration casts its shadow through one mesh.
//
// - When it wakes: with autoCombined (the default) it combines at once; otherwise it shows
//   every source, and its owner combines once the model no longer moves.
// - combine: does nothing while a merged mesh exists or without sources. Otherwise the
//   sources' meshes, each placed by its object's local-to-world transform, become one mesh
//   on a new static child "CombinedMesh" of the combiner (its vertices in the child's space,
//   so the merged shadow lies where the sources were) whose renderer casts shadows only, is
//   a static shadow caster, uses no light probes and has the game settings' shared shadow
//   material; the sources are hidden.
//   A source without a mesh is left out.
// - clear: destroys "CombinedMesh" at once. The sources stay listed (and hidden), so a later
//   combine builds the merged shadow again.
class ShadowMeshCombiner : public engine::MonoBehaviour {
 public:
  // The editor's values.
  bool autoCombined() const { return m_autoCombined; }
  void setAutoCombined(bool autoCombined) { m_autoCombined = autoCombined; }
  engine::Transform* root() const { return m_root.get(); }
  void setRoot(engine::Transform* root) { m_root = root; }

  // The sources, in the order registered (an entry whose object is gone reads null).
  const std::vector<engine::Ref<ShadowMesh>>& meshes() const { return m_shadowMeshes; }
  // The merged mesh's filter; none before a combine and after a clear.
  engine::MeshFilter* combinedMesh() const { return m_combinedMesh.get(); }

  void combine();
  // Shows or hides every source's object.
  void setActiveMeshes(bool active);
  // Lists a source unless it is listed already.
  void registerMesh(ShadowMesh* mesh);
  // Takes a listed source off the list.
  void unregister(ShadowMesh* mesh);
  void clear();

  void awake() override;

 private:
  bool m_autoCombined = true;
  engine::Ref<engine::Transform> m_root;
  std::vector<engine::Ref<ShadowMesh>> m_shadowMeshes;
  engine::Ref<engine::MeshFilter> m_combinedMesh;
};
