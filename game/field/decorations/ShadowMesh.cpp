/*
 * Finds the object's filter and renderer on demand; a lookup that finds nothing is tried again
 * next time.
 */
#include "game/field/decorations/ShadowMesh.h"

#include "engine/objects/GameObject.h"

engine::MeshFilter* ShadowMesh::filter() {
  if (!m_filter) m_filter = getComponent<engine::MeshFilter>();
  return m_filter.get();
}

engine::MeshRenderer* ShadowMesh::render() {
  if (!m_render) m_render = getComponent<engine::MeshRenderer>();
  return m_render.get();
}
