/*
 * Finds sprites by name, in a list held in memory or as PNG files under the assets folder. The
 * loader chains reading, decoding and Sprite::create, and gives null as soon as one step fails.
 */
#include "engine/ui/SpriteAtlas.h"

#include "engine/assets/Files.h"
#include "engine/base/Log.h"

namespace engine {

void SpriteAtlas::add(std::shared_ptr<Sprite> sprite) {
  // Dropping null here lets getSprite dereference each entry unchecked.
  if (sprite) m_sprites.push_back(std::move(sprite));
}

std::shared_ptr<Sprite> SpriteAtlas::getSprite(std::string_view name) const {
  for (const std::shared_ptr<Sprite>& sprite : m_sprites) {
    // Names are compared at lookup time, so renaming a sprite after add changes what finds it.
    if (sprite->name() == name) return sprite;
  }
  return nullptr;
}

std::shared_ptr<Sprite> AssetLoader<Sprite>::load(std::string_view resourcePath) {
  std::filesystem::path file = Resources::assetsRoot() / resourcePath;
  file += ".png";
  if (!Files::exists(file)) return nullptr;
  std::optional<std::string> bytes = Files::readAll(file);
  if (!bytes) return nullptr;
  // The 1 x 1 size is provisional; loadImage replaces it.
  auto texture = std::make_shared<Texture2D>(1, 1);
  auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
  if (!texture->loadImage(std::span<const std::uint8_t>(data, bytes->size()))) {
    Log::error("Sprite " + std::string(resourcePath) + " is not a PNG image");
    return nullptr;
  }
  std::string name(resourceFileName(resourcePath));
  texture->setName(name);
  std::shared_ptr<Sprite> sprite =
      Sprite::create(texture, Rect(0.0f, 0.0f, static_cast<float>(texture->width()),
                                   static_cast<float>(texture->height())),
                     Vector2(0.5f, 0.5f));
  if (sprite) sprite->setName(std::move(name));
  return sprite;
}

}  // namespace engine
