/*
 * Maps layer numbers to names and back through one shared table, and builds bit masks from names.
 * The table starts with the built-in names and can be changed while running, so later lookups and
 * masks follow a rename.
 */
#include "engine/ui/LayerMask.h"

#include <array>

namespace engine {

namespace {

std::array<std::string, LayerMask::LayerCount>& layerNames() {
  static std::array<std::string, LayerMask::LayerCount> names = [] {
    std::array<std::string, LayerMask::LayerCount> builtIn;
    builtIn[0] = "Default";
    builtIn[1] = "TransparentFX";
    builtIn[2] = "Ignore Raycast";
    builtIn[4] = "Water";
    builtIn[5] = "UI";
    return builtIn;
  }();
  return names;
}

}  // namespace

int LayerMask::nameToLayer(std::string_view name) {
  // Unnamed slots hold empty strings, so without this check an empty name would match layer 3.
  if (name.empty()) return -1;
  const auto& names = layerNames();
  for (int layer = 0; layer < LayerCount; ++layer) {
    if (names[layer] == name) return layer;
  }
  return -1;
}

std::string LayerMask::layerToName(int layer) {
  if (layer < 0 || layer >= LayerCount) return {};
  return layerNames()[layer];
}

int LayerMask::getMask(std::initializer_list<std::string_view> names) {
  unsigned mask = 0;
  for (std::string_view name : names) {
    int layer = nameToLayer(name);
    // Unknown names add no bit. "Default" (0) and "UI" (5) give 1 + 32 = 33.
    if (layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

void LayerMask::setLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= LayerCount) return;
  layerNames()[layer] = std::move(name);
}

}  // namespace engine
