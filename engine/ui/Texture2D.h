#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Rect.h"

namespace engine {

enum class TextureFormat { Alpha8, RGB24, RGBA32, ARGB32 };

inline constexpr EnumEntry<TextureFormat> TextureFormatNames[] = {
    {TextureFormat::Alpha8, "Alpha8"},
    {TextureFormat::RGB24, "RGB24"},
    {TextureFormat::RGBA32, "RGBA32"},
    {TextureFormat::ARGB32, "ARGB32"}};
constexpr std::span<const EnumEntry<TextureFormat>> enumEntries(TextureFormat) {
  return TextureFormatNames;
}

// A texture held as a CPU pixel array of 8-bit channels. Pixels are indexed row by row from
// the bottom-left corner (index = y * width + x), as the engine's textures are. Channels the
// format lacks read as 1 (alpha of RGB24, colour of Alpha8 reads white).
class Texture2D {
 public:
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32,
            bool mipChain = true, bool linear = false);

  int width() const { return m_width; }
  int height() const { return m_height; }
  TextureFormat format() const { return m_format; }
  bool mipChain() const { return m_mipChain; }
  bool linear() const { return m_linear; }
  const std::string& name() const { return m_name; }
  void setName(std::string name) { m_name = std::move(name); }

  // Coordinates outside the texture are clamped to its edge.
  Color getPixel(int x, int y) const;
  void setPixel(int x, int y, Color color);
  std::vector<Color> getPixels() const;
  std::vector<Color32> getPixels32() const;
  // The array must hold width * height colours; anything else throws std::invalid_argument.
  void setPixels(std::span<const Color> colors);
  void setPixels32(std::span<const Color32> colors);

  // Uploads pending pixel changes; the headless engine only marks them applied.
  void apply() {
    m_pendingChanges = false;
    ++m_revision;
  }
  bool hasPendingChanges() const { return m_pendingChanges; }
  // Counts the uploads (apply) and loaded images, so a screen that holds a copy of the
  // pixels knows when to read them again.
  std::uint64_t revision() const { return m_revision; }

  // Copies a rectangle of the screen's last frame to (destX, destY); what falls outside
  // the texture is dropped. Nothing is drawn in this engine, so the frame reads opaque black.
  void readPixels(Rect source, int destX, int destY);

  // PNG bytes of the texture (RGB for RGB24, else RGBA; top row first as PNG stores it).
  std::vector<std::uint8_t> encodeToPNG() const;
  // Replaces size and pixels with a decoded PNG (format becomes RGBA32). False, texture
  // unchanged, when the bytes are not a PNG image.
  bool loadImage(std::span<const std::uint8_t> bytes);

 private:
  Color32 stored(Color32 color) const;
  std::size_t indexOf(int x, int y) const;

  int m_width;
  int m_height;
  TextureFormat m_format;
  bool m_mipChain;
  bool m_linear;
  bool m_pendingChanges = false;
  std::uint64_t m_revision = 0;
  std::string m_name;
  std::vector<Color32> m_pixels;
};

// Float colour to bytes: each channel clamped to [0, 1], times 255, rounded.
Color32 toColor32(Color color);
Color toColor(Color32 color);

}  // namespace engine
