#pragma once

#include <memory>

#include "engine/base/Color.h"
#include "engine/objects/Component.h"
#include "engine/ui/Sprite.h"

namespace engine {

// Draws a sprite in the world, tinted by a colour (its alpha fades it); headless it only
// holds both.
class SpriteRenderer : public Component {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::white();
};

}  // namespace engine
