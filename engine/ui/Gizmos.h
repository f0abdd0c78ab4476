#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"

namespace engine {

// One wire box drawn by a gizmo pass, in world units.
struct WireCube {
  Vector3 center;
  Vector3 size;
  Color color;
  bool operator==(const WireCube&) const = default;
};

// A component with helper shapes for developers implements this beside its component base
// and adds itself while it is enabled (Gizmos::addDrawer in onEnable, removeDrawer in
// onDisable).
class GizmoDrawer {
 public:
  virtual ~GizmoDrawer() = default;
  virtual void onDrawGizmos() = 0;
};

// Helper shapes for developers: once a frame, after the late updates, every added drawer's
// onDrawGizmos runs and what it draws is kept until the next pass. Nothing is rasterised.
// Main thread only.
class Gizmos {
 public:
  // The colour of the shapes drawn next; white at the start of each pass.
  static void setColor(Color color);
  // Draws a wire box in the running pass; outside a pass it draws nothing.
  static void drawWireCube(Vector3 center, Vector3 size);
  // The boxes of the last pass, in the order drawn.
  static const std::vector<WireCube>& wireCubes();

  static void addDrawer(GizmoDrawer* drawer);
  static void removeDrawer(GizmoDrawer* drawer);
};

}  // namespace engine
