/*
 * Keeps a mesh's bounds in step with its vertices by passing every new vertex list, combined ones
 * included, through setVertices.
 */
#include "engine/motion/Mesh.h"

#include "engine/base/Log.h"

namespace engine {

void Mesh::setVertices(std::vector<Vector3> vertices) {
  m_vertices = std::move(vertices);
  // Starting at the first vertex keeps the origin out of the box unless the vertices reach it.
  m_bounds = m_vertices.empty() ? Bounds{} : Bounds(m_vertices.front(), Vector3::zero());
  for (Vector3 vertex : m_vertices) m_bounds.encapsulate(vertex);
}

void Mesh::combineMeshes(std::span<const CombineInstance> instances) {
  // Gathered apart from m_vertices, so this mesh may itself be among the instances.
  std::vector<Vector3> combined;
  for (const CombineInstance& instance : instances) {
    if (!instance.mesh) {
      Log::warning("Combining into mesh '" + m_name + "': an instance has no mesh and is left out.");
      continue;
    }
    for (Vector3 vertex : instance.mesh->vertices()) combined.push_back(instance.transform.multiplyPoint3x4(vertex));
  }
  setVertices(std::move(combined));
}

}  // namespace engine
