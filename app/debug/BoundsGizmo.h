#pragma once

#include "engine/base/Bounds.h"
#include "engine/objects/MonoBehaviour.h"
#include "engine/ui/Gizmos.h"

// Shows a box to developers as a red wire cube. The cube is as large as the bounds'
// extents, which is half the box's size.
class BoundsGizmo : public engine::MonoBehaviour, public engine::GizmoDrawer {
 public:
  engine::Bounds bounds;

  void onEnable() override { engine::Gizmos::addDrawer(this); }
  void onDisable() override { engine::Gizmos::removeDrawer(this); }
  void onDrawGizmos() override {
    engine::Gizmos::setColor(engine::Color::red());
    engine::Gizmos::drawWireCube(bounds.center, bounds.extents);
  }
};
