#pragma once

#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/objects/GameObject.h"

namespace engine {

class Canvas;
class Material;
class RectTransform;

// Something drawn on a canvas: a colour, a material and whether taps can land on it. A
// graphic always has a rectangle; it is drawn and hit only under an enabled canvas.
class Graphic : public MonoBehaviour {
 public:
  Color color() const { return m_color; }
  void setColor(Color color) { m_color = color; }
  bool raycastTarget() const { return m_raycastTarget; }
  void setRaycastTarget(bool value) { m_raycastTarget = value; }
  // None means the default UI material.
  const std::shared_ptr<Material>& material() const { return m_material; }
  void setMaterial(std::shared_ptr<Material> material) { m_material = std::move(material); }

  RectTransform* rectTransform() const;
  // The nearest enabled canvas at or above the graphic; none outside a canvas.
  Canvas* canvas() const;

  // The enabled graphics on active objects, in the order they were enabled.
  static const std::vector<Graphic*>& activeGraphics();

  void awake() override;
  void onEnable() override;
  void onDisable() override;

 protected:
  Graphic() = default;

 private:
  Color m_color = Color::white();
  bool m_raycastTarget = true;
  std::shared_ptr<Material> m_material;
};

}  // namespace engine
