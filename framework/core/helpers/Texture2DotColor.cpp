/*
 * Scales a texture to a requested grid and returns its colours, row by row. The image and sprite
 * overloads of ConvertTexture2Dots unwrap their argument until the texture overload does the work:
 * ResizeTexture samples the source, and FlipVerticalTexColor reverses the rows if asked.
 * ResizeTexture maps each output pixel to a source position and passes it to one of three
 * samplers, which read through SourcePixels.
 */
#include "framework/core/helpers/Texture2DotColor.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/Log.h"

namespace Tamlib {

namespace {

using engine::Color;

// Holds a reference, so the pixel vector must outlive it. Both sizes must be at least 1, otherwise
// the clamp bounds in at() would be reversed; ResizeTexture returns early for empty sources.
struct SourcePixels {
  const std::vector<Color>& pixels;
  int width;
  int height;
  // Indices past the last column or row read the last one.
  Color at(int column, int row) const {
    column = std::clamp(column, 0, width - 1);
    row = std::clamp(row, 0, height - 1);
    return pixels[static_cast<std::size_t>(row) * width + column];
  }
};

// Widening 2 columns to 4 gives the positions 0, 0.5, 1 and 1.5, which round to 0, 0, 1 and 2;
// at() brings the last back to 1, so each column appears twice.
Color sampleNearest(const SourcePixels& source, float px, float py) {
  // nearbyint rounds half to even under the default rounding mode.
  return source.at(static_cast<int>(std::nearbyint(px)), static_cast<int>(std::nearbyint(py)));
}

// Blends along the row first, then between the two rows. At a whole position floor and ceil agree
// and the weight is 0, so the pixel comes through unchanged; past the last column both reads give
// that column.
Color sampleBilinear(const SourcePixels& source, float px, float py) {
  int x0 = static_cast<int>(std::floor(px));
  int x1 = static_cast<int>(std::ceil(px));
  int y0 = static_cast<int>(std::floor(py));
  int y1 = static_cast<int>(std::ceil(py));
  float fx = std::clamp(px - static_cast<float>(x0), 0.0f, 1.0f);
  float fy = std::clamp(py - static_cast<float>(y0), 0.0f, 1.0f);
  Color bottom = Color::lerpUnclamped(source.at(x0, y0), source.at(x1, y0), fx);
  Color top = Color::lerpUnclamped(source.at(x0, y1), source.at(x1, y1), fx);
  return Color::lerpUnclamped(bottom, top, fy);
}

// Averages the block of source pixels around the position, with the end column and row excluded.
// Going from 4 columns to 2, rx is 1: position 2 covers columns 1 and 2, and position 0 is cropped
// to column 0.
Color sampleAverage(const SourcePixels& source, float px, float py, float rx, float ry) {
  int columnBegin = std::max(static_cast<int>(std::floor(px - rx)), 0);
  int columnEnd = std::min(static_cast<int>(std::ceil(px + rx)), source.width);
  int rowBegin = std::max(static_cast<int>(std::floor(py - ry)), 0);
  int rowEnd = std::min(static_cast<int>(std::ceil(py + ry)), source.height);
  Color sum(0.0f, 0.0f, 0.0f, 0.0f);
  int count = 0;
  for (int row = rowBegin; row < rowEnd; ++row) {
    for (int column = columnBegin; column < columnEnd; ++column) {
      Color pixel = source.at(column, row);
      sum.r += pixel.r;
      sum.g += pixel.g;
      sum.b += pixel.b;
      sum.a += pixel.a;
      ++count;
    }
  }
  // Avoids dividing by zero when the cropped block holds no pixel.
  if (count == 0) return Color::clear();
  float n = static_cast<float>(count);
  return {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
}

}  // namespace

std::optional<std::vector<engine::Color>> Texture2DotColor::ConvertTexture2Dots(
    const engine::Image* image, int width, int height, ImageFilterMode filter, bool isFlipVertical) {
  if (!image) {
    engine::Log::log("image is null");
    return std::nullopt;
  }
  // The pointer type selects the sprite overload, which returns none without a log line when the
  // image has no sprite.
  return ConvertTexture2Dots(image->sprite().get(), width, height, filter, isFlipVertical);
}

std::optional<std::vector<engine::Color>> Texture2DotColor::ConvertTexture2Dots(
    const engine::Texture2D* texture, int width, int height, ImageFilterMode filter,
    bool isFlipVertical) {
  if (!texture) {
    engine::Log::log("texture2D is null");
    return std::nullopt;
  }
  engine::Texture2D resized = ResizeTexture(
      *texture, {static_cast<float>(width), static_cast<float>(height)}, filter);
  std::vector<engine::Color> colors = resized.getPixels();
  // The sizes come from the resized texture because ResizeTexture turns a negative request into 0,
  // whereas the flip would throw on it.
  if (isFlipVertical) return FlipVerticalTexColor(colors, resized.width(), resized.height());
  return colors;
}

engine::Texture2D Texture2DotColor::ResizeTexture(const engine::Texture2D& source,
                                                  engine::Vector2 size,
                                                  ImageFilterMode filterMode) {
  // The fraction is cut off, so 2.9 gives 2 columns.
  const int width = std::max(static_cast<int>(size.x), 0);
  const int height = std::max(static_cast<int>(size.y), 0);
  engine::Texture2D result(width, height, engine::TextureFormat::RGBA32, false);
  // With an empty source there is nothing to sample, so the new texture is returned without any
  // pixels written.
  if (width == 0 || height == 0 || source.width() == 0 || source.height() == 0) return result;

  const std::vector<Color> pixels = source.getPixels();
  const SourcePixels sourcePixels{pixels, source.width(), source.height()};
  const float sourceWidth = static_cast<float>(source.width());
  const float sourceHeight = static_cast<float>(source.height());
  // Half the number of source pixels that one output pixel spans: 8 columns reduced to 2 give 8 /
  // 2 * 0.5 = 2. Only the Average filter uses it.
  const float rx = sourceWidth / size.x * 0.5f;
  const float ry = sourceHeight / size.y * 0.5f;

  std::vector<Color> colors(static_cast<std::size_t>(width) * height);
  for (std::size_t i = 0; i < colors.size(); ++i) {
    const float x = static_cast<float>(i % width);
    const float y = static_cast<float>(i / width);
    const float px = x / size.x * sourceWidth;
    const float py = y / size.y * sourceHeight;
    switch (filterMode) {
      case ImageFilterMode::Nearest: colors[i] = sampleNearest(sourcePixels, px, py); break;
      case ImageFilterMode::Biliner: colors[i] = sampleBilinear(sourcePixels, px, py); break;
      case ImageFilterMode::Average: colors[i] = sampleAverage(sourcePixels, px, py, rx, ry); break;
    }
  }
  result.setPixels(colors);
  result.apply();
  return result;
}

std::vector<engine::Color> Texture2DotColor::FlipVerticalTexColor(
    std::span<const engine::Color> colors, int width, int height) {
  // Negative sizes are rejected first, since the casts would turn them into huge values. Surplus
  // colours are accepted and ignored.
  if (width < 0 || height < 0 ||
      colors.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    throw std::invalid_argument("FlipVerticalTexColor: fewer colours than width * height");
  }
  std::vector<engine::Color> flipped(static_cast<std::size_t>(width) * height);
  for (int row = 0; row < height; ++row) {
    // Copies whole rows, so the order within a row stays: with three rows, row 0 takes row 2 and
    // row 1 keeps its place.
    std::copy_n(colors.begin() + static_cast<std::size_t>(height - 1 - row) * width, width,
                flipped.begin() + static_cast<std::size_t>(row) * width);
  }
  return flipped;
}

}  // namespace Tamlib
