#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Bounds.h"
#include "engine/base/Matrix4x4.h"
#include "engine/base/Vector3.h"

namespace engine {

class Mesh;

// One mesh to combine and where to put it: its vertices are moved by the matrix (usually its
// object's local-to-world matrix) before they join the combined mesh.
struct CombineInstance {
  std::shared_ptr<const Mesh> mesh;
  Matrix4x4 transform;
};

// A mesh's vertices and their bounds. Nothing is drawn headless; meshes are shared between
// filters as shared pointers, as materials are.
class Mesh {
 public:
  explicit Mesh(std::string name = {}) : m_name(std::move(name)) {}

  const std::string& name() const { return m_name; }
  void setName(std::string name) { m_name = std::move(name); }

  const std::vector<Vector3>& vertices() const { return m_vertices; }
  // Also recomputes the bounds.
  void setVertices(std::vector<Vector3> vertices);
  int vertexCount() const { return static_cast<int>(m_vertices.size()); }
  // The smallest box around the vertices, in the mesh's own space; zero size at the origin
  // for a mesh without vertices.
  const Bounds& bounds() const { return m_bounds; }

  // Replaces this mesh's vertices by those of every instance's mesh, in the order given,
  // each moved by its instance's matrix. An instance without a mesh is left out with a
  // warning; combining no instances leaves an empty mesh.
  void combineMeshes(std::span<const CombineInstance> instances);

 private:
  std::string m_name;
  std::vector<Vector3> m_vertices;
  Bounds m_bounds;
};

}  // namespace engine
