#pragma once

#include "engine/motion/MeshFilter.h"
#include "engine/motion/MeshRenderer.h"
#include "engine/objects/MonoBehaviour.h"
#include "engine/objects/Ref.h"

// Marks one shadow-casting mesh of a model as a source of its ShadowMeshCombiner. The mesh
// filter and renderer of its object are looked up on first use and then kept.
class ShadowMesh : public engine::MonoBehaviour {
 public:
  engine::MeshFilter* filter();
  engine::MeshRenderer* render();

 private:
  engine::Ref<engine::MeshFilter> m_filter;
  engine::Ref<engine::MeshRenderer> m_render;
};
