#pragma once

#include <memory>

#include "engine/objects/Component.h"
#include "engine/ui/Material.h"

namespace engine {

// Draws its object's mesh with a material; headless it only holds the material.
class MeshRenderer : public Component {
 public:
  // The renderer's own material (made on first use).
  const std::shared_ptr<Material>& material() {
    if (!m_material) m_material = std::make_shared<Material>("Standard");
    return m_material;
  }
  void setMaterial(std::shared_ptr<Material> material) { m_material = std::move(material); }

 private:
  std::shared_ptr<Material> m_material;
};

}  // namespace engine
