#pragma once

#include <memory>

#include "engine/objects/Component.h"
#include "engine/ui/Material.h"

namespace engine {

// How a renderer takes part in shadows: ShadowsOnly casts a shadow and draws no surface.
enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };
// Whether a renderer is lit by the light probes around it.
enum class LightProbeUsage { Off, BlendProbes };

// Draws its object's mesh (the MeshFilter beside it) with a material; headless it only
// holds the material and its drawing settings.
class MeshRenderer : public Component {
 public:
  // The renderer's own material (made on first use).
  const std::shared_ptr<Material>& material() {
    if (!m_material) m_material = std::make_shared<Material>("Standard");
    return m_material;
  }
  void setMaterial(std::shared_ptr<Material> material) { m_material = std::move(material); }

  ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
  // Casts its shadow into the static shadow maps (for objects that never move).
  bool staticShadowCaster = false;
  LightProbeUsage lightProbeUsage = LightProbeUsage::BlendProbes;

  // Set by StaticBatching::combine: the renderer's mesh has joined a static batch.
  bool isPartOfStaticBatch() const { return m_staticBatched; }

 private:
  friend class StaticBatching;
  std::shared_ptr<Material> m_material;
  bool m_staticBatched = false;
};

}  // namespace engine
