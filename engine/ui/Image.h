#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A sprite drawn over the rectangle, optionally only in part (a fill from 0 to 1).
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };

  const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
  void setSprite(std::shared_ptr<Sprite> sprite);
  Type type() const { return m_type; }
  void setType(Type type);
  float fillAmount() const { return m_fillAmount; }
  // Clamped to 0..1.
  void setFillAmount(float amount);
  bool preserveAspect() const { return m_preserveAspect; }
  void setPreserveAspect(bool value) { m_preserveAspect = value; }

  // The sprite's pixel size; zero without a sprite.
  void setNativeSize();

 private:
  std::shared_ptr<Sprite> m_sprite;
  Type m_type = Type::Simple;
  float m_fillAmount = 1.0f;
  bool m_preserveAspect = false;
};

}  // namespace engine
