#pragma once

#include <string>
#include <string_view>

#include "engine/base/Color.h"

namespace Tamlib {

// Colours and hex text, sprites from textures and colours, screenshots and sharing them.
class GraphicHelper {
 public:
  static constexpr std::string_view hexDigits = "0123456789ABCDEF";

  // "FF8000" or "0xff8000" -> (1, 128/255, 0, 1); only the low 24 bits count. Text that is
  // not hexadecimal throws std::invalid_argument, more than 32 bits std::out_of_range.
  static engine::Color hexToColor(std::string_view hex);
  // "RRGGBB" from each channel times 255, truncated; alpha is left out.
  static std::string colorToHex(engine::Color color);
};

}  // namespace Tamlib
