#pragma once

#include <memory>
#include <string>

#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/ui/Texture2D.h"

namespace engine {

// A picture cut from a texture: a rectangle of its pixels and a pivot. Sprites share their
// texture, so both are handed around as shared pointers.
class Sprite {
 public:
  // pivot is relative to the rectangle (0.5, 0.5 = its centre). None, with an error in the
  // log, for a missing texture or a rectangle that leaves the texture.
  static std::shared_ptr<Sprite> create(std::shared_ptr<Texture2D> texture, Rect rect,
                                        Vector2 pivot, float pixelsPerUnit = 100.0f);

  const std::shared_ptr<Texture2D>& texture() const { return m_texture; }
  Rect rect() const { return m_rect; }
  // The pivot in pixels from the rectangle's bottom-left corner.
  Vector2 pivot() const { return {m_normalizedPivot.x * m_rect.width, m_normalizedPivot.y * m_rect.height}; }
  Vector2 normalizedPivot() const { return m_normalizedPivot; }
  float pixelsPerUnit() const { return m_pixelsPerUnit; }
  const std::string& name() const { return m_name; }
  void setName(std::string name) { m_name = std::move(name); }

 private:
  Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
      : m_texture(std::move(texture)), m_rect(rect), m_normalizedPivot(pivot), m_pixelsPerUnit(pixelsPerUnit) {}

  std::shared_ptr<Texture2D> m_texture;
  Rect m_rect;
  Vector2 m_normalizedPivot;
  float m_pixelsPerUnit;
  std::string m_name;
};

}  // namespace engine
