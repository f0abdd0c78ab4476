/*
 * Keeps top-down ARGB copies of textures, keyed by the texture's address. find() refills a copy
 * through upload() when the entry is new, its weak pointer has expired or the revision differs,
 * and otherwise uses the stored one. sweep() frees the entries whose texture is gone.
 */
#include "engine/display/TextureCache.h"

#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"

namespace engine {

const Bitmap* TextureCache::find(const std::shared_ptr<Texture2D>& texture) {
  if (!texture) return nullptr;
  auto [at, added] = m_entries.try_emplace(texture.get());
  Entry& entry = at->second;
  // A texture that is gone may have left its address to this one.
  if (added || entry.texture.expired() || entry.revision != texture->revision()) {
    entry.texture = texture;
    upload(*texture, entry);
  }
  return entry.visible ? &entry.copy : nullptr;
}

Rect TextureCache::sourceOf(const Sprite& sprite) {
  const Rect cut = sprite.rect();
  // Flips y: a cut from y 10 to yMax 30 in a texture 100 high starts at row 70 of the copy.
  return {cut.x, static_cast<float>(sprite.texture()->height()) - cut.yMax(), cut.width, cut.height};
}

void TextureCache::upload(const Texture2D& texture, Entry& entry) {
  entry.revision = texture.revision();
  const int width = texture.width();
  const int height = texture.height();
  const std::vector<Color32> pixels = texture.getPixels32();
  Bitmap& copy = entry.copy;
  copy.width = width;
  copy.height = height;
  copy.pixels.resize(pixels.size());
  entry.visible = false;
  for (int y = 0; y < height; ++y) {
    // The engine's rows run from the bottom, the copy's from the top.
    const Color32* from = pixels.data() + static_cast<std::size_t>(height - 1 - y) * width;
    std::uint32_t* to = copy.pixels.data() + static_cast<std::size_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      const Color32 p = from[x];
      entry.visible = entry.visible || p.a != 0;
      to[x] = (std::uint32_t{p.a} << 24) | (std::uint32_t{p.r} << 16) | (std::uint32_t{p.g} << 8) | p.b;
    }
  }
  // The pixels are released but the entry keeps its revision, so a fully transparent texture is
  // not scanned again until it changes.
  if (!entry.visible) copy.pixels = {};
}

void TextureCache::sweep() {
  std::erase_if(m_entries, [](const auto& item) { return item.second.texture.expired(); });
}

}  // namespace engine
