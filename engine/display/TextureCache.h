#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/base/Rect.h"
#include "engine/display/Bitmap.h"

namespace engine {

class Sprite;
class Texture2D;

// The screen's copies of the engine's textures. A texture is copied when it is first drawn
// and again after each upload of new pixels (Texture2D::revision). A texture without one
// visible pixel (all transparent, or empty) has no copy: it is art that was never made, and
// whoever draws it draws a placeholder instead. Copies of textures that are gone are dropped
// by sweep().
class TextureCache {
 public:
  // The copy of `texture`; none when it has nothing to show.
  const Bitmap* find(const std::shared_ptr<Texture2D>& texture);
  // The sprite's part of its texture's copy (whose rows run from the top).
  static Rect sourceOf(const Sprite& sprite);
  void sweep();

 private:
  struct Entry {
    std::weak_ptr<Texture2D> texture;
    std::uint64_t revision = 0;
    bool visible = false;
    Bitmap copy;
  };
  static void upload(const Texture2D& texture, Entry& entry);

  std::unordered_map<const Texture2D*, Entry> m_entries;
};

}  // namespace engine
