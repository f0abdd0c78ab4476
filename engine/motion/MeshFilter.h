#pragma once

#include <memory>

#include "engine/motion/Mesh.h"
#include "engine/objects/Component.h"

namespace engine {

// Holds the mesh its object's MeshRenderer draws; none until one is set.
class MeshFilter : public Component {
 public:
  const std::shared_ptr<Mesh>& sharedMesh() const { return m_mesh; }
  void setSharedMesh(std::shared_ptr<Mesh> mesh) { m_mesh = std::move(mesh); }

 private:
  std::shared_ptr<Mesh> m_mesh;
};

}  // namespace engine
