#pragma once

#include <cstdint>

namespace engine {

// Change counts of the loaded scenes, for caches built from them (the event system keeps its
// raycast targets in drawing order with their screen rectangles). A cache notes the counts
// it was built at and rebuilds when they moved. Main thread only, like the scenes.
//
// order moves when what is live or how it is ordered may have changed: hierarchy, sibling
// and root order, scenes, active states, behaviours turned on or off, components added or
// destroyed, and the canvas settings that decide drawing order.
// layout moves when where something is may have changed: transforms, rectangles, cameras,
// canvas placement, the screen, and the tag that names the main camera.
class SceneChanges {
 public:
  static std::uint64_t order() { return s_order; }
  static std::uint64_t layout() { return s_layout; }
  static void orderChanged() { ++s_order; }
  static void layoutChanged() { ++s_layout; }

 private:
  // From 1, so that a cache can start at 0 and be out of date.
  static inline std::uint64_t s_order = 1;
  static inline std::uint64_t s_layout = 1;
};

}  // namespace engine
