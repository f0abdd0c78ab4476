#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 named object layers. The engine's built-in names are there from the start
// ("Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5); the game names
// the others.
class LayerMask {
 public:
  static constexpr int LayerCount = 32;

  // The layer of that name, or -1.
  static int nameToLayer(std::string_view name);
  // The name of a layer; "" for an unnamed one or a number outside 0..31.
  static std::string layerToName(int layer);
  // A mask with the bits of the named layers (unknown names add nothing).
  static int getMask(std::initializer_list<std::string_view> names);

  // Names a layer; out-of-range numbers are ignored.
  static void setLayerName(int layer, std::string name);
};

}  // namespace engine
