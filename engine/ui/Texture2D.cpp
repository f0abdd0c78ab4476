/*
 * Keeps a texture's pixels in memory and converts them to and from float colours and PNG bytes.
 * Writes go through stored(), which fills the channels the format lacks, so reads need no format
 * cases; loadImage writes directly because it switches to RGBA32. Changing pixels marks them
 * pending until apply(). Rows are held bottom-up, so both PNG directions flip them with a negative
 * stride.
 */
#include "engine/ui/Texture2D.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

unsigned char toByte(float channel) {
  float clamped = std::clamp(channel, 0.0f, 1.0f);
  // Rounds to nearest instead of truncating: 0.5 becomes 127.5 and is stored as 128.
  return static_cast<unsigned char>(std::lround(clamped * 255.0f));
}

int checkedSize(int value, const char* what) {
  if (value < 0) throw std::invalid_argument(std::string("Texture2D: negative ") + what);
  return value;
}

}  // namespace

Color32 toColor32(Color color) {
  return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

Color toColor(Color32 color) {
  return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

// Relies on the members' declaration order: the sizes are checked before m_pixels is allocated,
// since a negative one would turn into a huge unsigned count, and m_format is set before stored()
// reads it. A new RGB24 texture therefore starts opaque black, an Alpha8 one white with zero
// alpha.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain, bool linear)
    : m_width(checkedSize(width, "width")),
      m_height(checkedSize(height, "height")),
      m_format(format),
      m_mipChain(mipChain),
      m_linear(linear),
      m_pixels(static_cast<std::size_t>(width) * height, stored(Color32{0, 0, 0, 0})) {}

Color32 Texture2D::stored(Color32 color) const {
  switch (m_format) {
    case TextureFormat::RGB24:
      color.a = 255;
      break;
    case TextureFormat::Alpha8:
      color.r = color.g = color.b = 255;
      break;
    case TextureFormat::RGBA32:
    case TextureFormat::ARGB32:
      break;
  }
  return color;
}

// Needs at least one pixel, which getPixel and setPixel check first. On a 4 x 2 texture (9, -1)
// clamps to (3, 0), index 3.
std::size_t Texture2D::indexOf(int x, int y) const {
  x = std::clamp(x, 0, std::max(m_width - 1, 0));
  y = std::clamp(y, 0, std::max(m_height - 1, 0));
  return static_cast<std::size_t>(y) * m_width + x;
}

Color Texture2D::getPixel(int x, int y) const {
  if (m_pixels.empty()) return Color::clear();
  return toColor(m_pixels[indexOf(x, y)]);
}

void Texture2D::setPixel(int x, int y, Color color) {
  if (m_pixels.empty()) return;
  m_pixels[indexOf(x, y)] = stored(toColor32(color));
  m_pendingChanges = true;
}

std::vector<Color> Texture2D::getPixels() const {
  std::vector<Color> colors;
  colors.reserve(m_pixels.size());
  for (Color32 pixel : m_pixels) colors.push_back(toColor(pixel));
  return colors;
}

std::vector<Color32> Texture2D::getPixels32() const { return m_pixels; }

void Texture2D::setPixels(std::span<const Color> colors) {
  // Checked before the first write, so a throw leaves the pixels as they were.
  if (colors.size() != m_pixels.size()) {
    throw std::invalid_argument("Texture2D::setPixels: expected " +
                                std::to_string(m_pixels.size()) + " colours, got " +
                                std::to_string(colors.size()));
  }
  for (std::size_t i = 0; i < colors.size(); ++i) m_pixels[i] = stored(toColor32(colors[i]));
  m_pendingChanges = true;
}

void Texture2D::setPixels32(std::span<const Color32> colors) {
  if (colors.size() != m_pixels.size()) {
    throw std::invalid_argument("Texture2D::setPixels32: expected " +
                                std::to_string(m_pixels.size()) + " colours, got " +
                                std::to_string(colors.size()));
  }
  for (std::size_t i = 0; i < colors.size(); ++i) m_pixels[i] = stored(colors[i]);
  m_pendingChanges = true;
}

void Texture2D::readPixels(Rect source, int destX, int destY) {
  const int width = static_cast<int>(source.width);
  const int height = static_cast<int>(source.height);
  // The frame has a single colour, so the position of source plays no part, just its size. In an
  // Alpha8 texture stored() turns this black into opaque white.
  const Color32 frame = stored(Color32{0, 0, 0, 255});
  // The loop bounds do the clipping: destX = -2 with width 5 writes columns 0 to 2.
  for (int y = std::max(destY, 0); y < std::min(destY + height, m_height); ++y) {
    for (int x = std::max(destX, 0); x < std::min(destX + width, m_width); ++x) {
      m_pixels[static_cast<std::size_t>(y) * m_width + x] = frame;
    }
  }
  m_pendingChanges = true;
}

std::vector<std::uint8_t> Texture2D::encodeToPNG() const {
  // An empty texture gives no bytes rather than an error.
  if (m_width == 0 || m_height == 0) return {};
  // Alpha8 is written as RGBA too, with white colour channels beside its alpha.
  const bool withAlpha = m_format != TextureFormat::RGB24;
  const int channels = withAlpha ? 4 : 3;
  std::vector<std::uint8_t> raw;
  raw.reserve(m_pixels.size() * channels);
  for (Color32 pixel : m_pixels) {
    raw.push_back(pixel.r);
    raw.push_back(pixel.g);
    raw.push_back(pixel.b);
    if (withAlpha) raw.push_back(pixel.a);
  }

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(m_width);
  image.height = static_cast<png_uint_32>(m_height);
  image.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  // A negative stride writes the bottom row last: our rows run bottom-up, PNG's top-down.
  const png_int_32 stride = -static_cast<png_int_32>(m_width * channels);
  png_alloc_size_t size = 0;
  // With a null buffer libpng just reports the size needed; the second call does the writing into
  // a buffer of that size.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, raw.data(), stride, nullptr)) {
    throw std::runtime_error(std::string("PNG encoding failed: ") + image.message);
  }
  std::vector<std::uint8_t> bytes(size);
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, raw.data(), stride, nullptr)) {
    throw std::runtime_error(std::string("PNG encoding failed: ") + image.message);
  }
  bytes.resize(size);
  return bytes;
}

bool Texture2D::loadImage(std::span<const std::uint8_t> bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (bytes.empty() || !png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    return false;
  }
  // Asking for RGBA makes libpng convert other PNG colour types, so each pixel arrives as four
  // bytes.
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> raw(PNG_IMAGE_SIZE(image));
  const png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
  if (!png_image_finish_read(&image, nullptr, raw.data(), stride, nullptr)) {
    png_image_free(&image);
    return false;
  }
  // Members change from here on, after the last step that can return false; this keeps the old
  // image intact on failure.
  m_width = static_cast<int>(image.width);
  m_height = static_cast<int>(image.height);
  m_format = TextureFormat::RGBA32;
  m_pixels.resize(raw.size() / 4);
  for (std::size_t i = 0; i < m_pixels.size(); ++i) {
    m_pixels[i] = {raw[i * 4], raw[i * 4 + 1], raw[i * 4 + 2], raw[i * 4 + 3]};
  }
  m_pendingChanges = true;
  ++m_revision;
  return true;
}

}  // namespace engine
