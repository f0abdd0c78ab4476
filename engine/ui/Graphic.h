#pragma once

#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Delegate.h"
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
  void setColor(Color color);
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

  // The notice that the graphic's geometry must be rebuilt: raised when it is enabled and
  // whenever something it is drawn from changes value (the colour; a label's text, font,
  // size, line spacing or overflow; an image's sprite, type or fill). A change of its
  // rectangle does not raise it. Callbacks run in the order registered; one may change the
  // graphic again, which raises the notice anew only if a value really changes.
  void registerDirtyVerticesCallback(Delegate<void()> callback) { m_dirtyVertices += std::move(callback); }
  void unregisterDirtyVerticesCallback(const Delegate<void()>& callback) { m_dirtyVertices -= callback; }

  void awake() override;
  void onEnable() override;
  void onDisable() override;

 protected:
  Graphic() = default;
  void setVerticesDirty() { m_dirtyVertices(); }

 private:
  Multicast<void()> m_dirtyVertices;
  Color m_color = Color::white();
  bool m_raycastTarget = true;
  std::shared_ptr<Material> m_material;
};

}  // namespace engine
