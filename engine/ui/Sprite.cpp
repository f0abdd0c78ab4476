/*
 * Creates sprites from a texture and a pixel rectangle, refusing with a log entry and null when
 * there is no texture or the rectangle does not fit.
 */
#include "engine/ui/Sprite.h"

#include "engine/base/Log.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture2D> texture, Rect rect,
                                       Vector2 pivot, float pixelsPerUnit) {
  if (!texture) {
    Log::error("Could not create sprite: the texture is missing");
    return nullptr;
  }
  // Touching the far edge is allowed: x = 32 with width 32 fits a 64 pixel wide texture.
  if (rect.x < 0.0f || rect.y < 0.0f || rect.width < 0.0f || rect.height < 0.0f ||
      rect.xMax() > static_cast<float>(texture->width()) ||
      rect.yMax() > static_cast<float>(texture->height())) {
    Log::error("Could not create sprite: the rectangle lies outside the texture");
    return nullptr;
  }
  return std::shared_ptr<Sprite>(new Sprite(std::move(texture), rect, pivot, pixelsPerUnit));
}

}  // namespace engine
