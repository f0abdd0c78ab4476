/*
 * Turns a text, a pixel size and a colour into a bitmap through SDL_ttf and keeps the result for
 * later frames. line() looks in m_lines first and calls render() on a miss, which takes its face
 * from font(), the store of open fonts by size. Each request stamps the entry with m_frame;
 * endFrame() advances that counter and drops entries with an old stamp. The bitmap returned
 * belongs to the cache, so do not hold it past endFrame().
 */
#include "engine/display/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

namespace {

// How long an unused line is kept, and how often the cache looks for such lines.
constexpr std::uint64_t KeepFrames = 300;
constexpr std::uint64_t SweepEvery = 60;
// The size the font file is tried at when the cache starts.
constexpr int ProbeSize = 16;

}  // namespace

std::size_t TextCache::Hash::operator()(const KeyView& key) const {
  const std::size_t text = std::hash<std::string_view>{}(key.text);
  // Colour fills the upper 32 bits and size the lower 32, so two different looks never give the
  // same number before hashing.
  const std::size_t look =
      std::hash<std::uint64_t>{}((std::uint64_t{key.rgb} << 32) | static_cast<std::uint32_t>(key.pixelSize));
  return text ^ (look + 0x9e3779b97f4a7c15ull + (text << 6) + (text >> 2));
}

TextCache::TextCache(const std::filesystem::path& fontFile) : m_fontFile(fontFile) {
  if (TTF_Init() != 0) {
    Log::error(std::string("Display: could not start the font renderer: ") + TTF_GetError());
    return;
  }
  m_ready = true;
  if (!font(ProbeSize)) m_ready = false;
}

TextCache::~TextCache() {
  // The fonts have to be closed while the library is still running, so this comes before TTF_Quit.
  for (auto& [size, font] : m_fonts) TTF_CloseFont(font);
  if (TTF_WasInit()) TTF_Quit();
}

TTF_Font* TextCache::font(int pixelSize) {
  auto at = m_fonts.find(pixelSize);
  if (at != m_fonts.end()) return at->second;
  TTF_Font* opened = TTF_OpenFont(m_fontFile.c_str(), pixelSize);
  // A failed open is not stored, so the next call for that size tries the file and logs again.
  if (!opened) {
    Log::error("Display: could not open the font " + m_fontFile.string() + ": " + TTF_GetError());
    return nullptr;
  }
  m_fonts.emplace(pixelSize, opened);
  return opened;
}

const Bitmap* TextCache::line(std::string_view text, int pixelSize, Color32 color) {
  if (!m_ready || text.empty() || pixelSize < 1) return nullptr;
  const std::uint32_t rgb = (std::uint32_t{color.r} << 16) | (std::uint32_t{color.g} << 8) | color.b;
  auto at = m_lines.find(KeyView{text, pixelSize, rgb});
  if (at == m_lines.end()) {
    Key key{std::string(text), pixelSize, rgb};
    // A failed render is stored too, as an entry without pixels, so it is not tried again on every
    // frame.
    Bitmap rendered = render(key);
    at = m_lines.emplace(std::move(key), Entry{std::move(rendered), 0}).first;
  }
  at->second.usedAt = m_frame;
  return at->second.line.pixels.empty() ? nullptr : &at->second.line;
}

Bitmap TextCache::render(const Key& key) {
  TTF_Font* face = font(key.pixelSize);
  if (!face) return {};
  const SDL_Color color{static_cast<Uint8>(key.rgb >> 16), static_cast<Uint8>(key.rgb >> 8),
                        static_cast<Uint8>(key.rgb), 255};
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(face, key.text.c_str(), color);
  if (!rendered) return {};
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!surface) return {};
  Bitmap line{surface->w, surface->h, std::vector<std::uint32_t>(static_cast<std::size_t>(surface->w) * surface->h)};
  // Rows are copied one by one because pitch, the surface's row length in bytes, may exceed four
  // times the width.
  for (int y = 0; y < surface->h; ++y) {
    const auto* from = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                              static_cast<std::ptrdiff_t>(y) * surface->pitch);
    std::copy_n(from, surface->w, line.pixels.begin() + static_cast<std::ptrdiff_t>(y) * surface->w);
  }
  SDL_FreeSurface(surface);
  return line;
}

void TextCache::endFrame() {
  ++m_frame;
  if (m_frame % SweepEvery != 0) return;
  // A line last used in frame 60 survives the sweep at 360, since 60 + 300 is not below 360, and
  // goes at 420.
  std::erase_if(m_lines, [this](const auto& item) { return item.second.usedAt + KeepFrames < m_frame; });
}

}  // namespace engine
