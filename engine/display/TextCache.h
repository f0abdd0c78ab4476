#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/Color.h"
#include "engine/display/Bitmap.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Rasterised lines of text, kept while they are drawn: a label that does not change is
// rasterised once, not every frame. One font file serves every label, opened once per pixel
// size. A line not asked for during the last few hundred frames is dropped by endFrame(),
// so counters that change every frame do not pile up.
class TextCache {
 public:
  // Check isReady(): the font file may be missing (the reason is in the log).
  explicit TextCache(const std::filesystem::path& fontFile);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  bool isReady() const { return m_ready; }
  // `text` drawn `pixelSize` pixels high in `color` (its alpha is the drawer's); none for an
  // empty line, a size below one pixel or a line the font cannot render.
  const Bitmap* line(std::string_view text, int pixelSize, Color32 color);
  void endFrame();
  std::size_t size() const { return m_lines.size(); }

 private:
  struct Key {
    std::string text;
    int pixelSize;
    std::uint32_t rgb;
  };
  struct KeyView {
    std::string_view text;
    int pixelSize;
    std::uint32_t rgb;
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(const KeyView& key) const;
    std::size_t operator()(const Key& key) const { return (*this)(KeyView{key.text, key.pixelSize, key.rgb}); }
  };
  struct Equal {
    using is_transparent = void;
    static KeyView view(const Key& key) { return {key.text, key.pixelSize, key.rgb}; }
    static KeyView view(const KeyView& key) { return key; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      const KeyView x = view(a);
      const KeyView y = view(b);
      return x.pixelSize == y.pixelSize && x.rgb == y.rgb && x.text == y.text;
    }
  };
  struct Entry {
    Bitmap line;  // empty when the font could not render it
    std::uint64_t usedAt = 0;
  };

  TTF_Font* font(int pixelSize);
  Bitmap render(const Key& key);

  std::filesystem::path m_fontFile;
  bool m_ready = false;
  std::map<int, TTF_Font*> m_fonts;
  std::unordered_map<Key, Entry, Hash, Equal> m_lines;
  std::uint64_t m_frame = 1;
};

}  // namespace engine
