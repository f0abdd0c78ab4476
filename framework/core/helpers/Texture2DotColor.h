#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"

namespace Tamlib {

enum class ImageFilterMode : std::uint8_t { Nearest = 0, Biliner = 1, Average = 2 };

inline constexpr engine::EnumEntry<ImageFilterMode> ImageFilterModeNames[] = {
    {ImageFilterMode::Nearest, "Nearest"},
    {ImageFilterMode::Biliner, "Biliner"},
    {ImageFilterMode::Average, "Average"}};
constexpr std::span<const engine::EnumEntry<ImageFilterMode>> enumEntries(ImageFilterMode) {
  return ImageFilterModeNames;
}

// Resamples pictures to colour grids (rows from the bottom, as textures hold them).
class Texture2DotColor {
 public:
  // The texture of the image's sprite; none (and "image is null" in the log) for a missing
  // image.
  static std::optional<std::vector<engine::Color>> ConvertTexture2Dots(
      const engine::Image* image, int width, int height, ImageFilterMode filter,
      bool isFlipVertical);
  // The whole texture of the sprite (not only its rectangle); none for a missing sprite.
  static std::optional<std::vector<engine::Color>> ConvertTexture2Dots(
      const engine::Sprite* sprite, int width, int height, ImageFilterMode filter,
      bool isFlipVertical) {
    if (!sprite) return std::nullopt;
    return ConvertTexture2Dots(sprite->texture().get(), width, height, filter, isFlipVertical);
  }
  // None (and "texture2D is null" in the log) for a missing texture.
  static std::optional<std::vector<engine::Color>> ConvertTexture2Dots(
      const engine::Texture2D* texture, int width, int height, ImageFilterMode filter,
      bool isFlipVertical);

  // A new RGBA32 texture of int(size.x) by int(size.y) sampled from the source.
  static engine::Texture2D ResizeTexture(const engine::Texture2D& source, engine::Vector2 size,
                                         ImageFilterMode filterMode);

  // Row k of the result is row height - 1 - k of the colours. Throws std::invalid_argument
  // when the colours are fewer than width * height.
  static std::vector<engine::Color> FlipVerticalTexColor(std::span<const engine::Color> colors,
                                                         int width, int height);
};

}  // namespace Tamlib
