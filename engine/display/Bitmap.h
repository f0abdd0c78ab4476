#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Pixels as the painter reads them: rows from the top, each pixel 0xAARRGGBB with its colour
// not multiplied by its alpha.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace engine
