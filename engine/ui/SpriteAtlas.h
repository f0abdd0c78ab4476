#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A set of sprites packed together, looked up by sprite name.
class SpriteAtlas {
 public:
  explicit SpriteAtlas(std::string name = {}) : m_name(std::move(name)) {}

  const std::string& name() const { return m_name; }
  int spriteCount() const { return static_cast<int>(m_sprites.size()); }
  // Adds a sprite under its own name.
  void add(std::shared_ptr<Sprite> sprite);
  // The first sprite of that name, or null.
  std::shared_ptr<Sprite> getSprite(std::string_view name) const;

 private:
  std::string m_name;
  std::vector<std::shared_ptr<Sprite>> m_sprites;
};

// A sprite asset is a PNG file under the assets folder ("Icon/Gold" is Icon/Gold.png): the
// whole picture, pivot in the centre, named after the file.
template <>
struct AssetLoader<Sprite> {
  static std::shared_ptr<Sprite> load(std::string_view resourcePath);
};

}  // namespace engine
