/*
 * Collects the wire boxes that added drawers produce in one pass per frame. Drawers, boxes,
 * current colour and the pass flag share one static state. Adding the first drawer hooks the pass
 * into the late-update phase, and boxes are accepted only while that pass runs.
 */
#include "engine/ui/Gizmos.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

struct GizmoState {
  std::vector<GizmoDrawer*> drawers;
  std::vector<WireCube> wireCubes;
  Color color = Color::white();
  bool inPass = false;
  bool installed = false;
};

GizmoState& state() {
  static GizmoState gizmos;
  return gizmos;
}

void runPass() {
  GizmoState& gizmos = state();
  gizmos.wireCubes.clear();
  gizmos.color = Color::white();
  gizmos.inPass = true;
  // A copy: a drawer may disable itself (or another) while drawing.
  std::vector<GizmoDrawer*> drawers = gizmos.drawers;
  for (GizmoDrawer* drawer : drawers) {
    // Checks the live list, so a drawer removed earlier in this pass is not called through its old
    // pointer. One added during the pass waits for the next.
    if (std::find(gizmos.drawers.begin(), gizmos.drawers.end(), drawer) != gizmos.drawers.end()) {
      drawer->onDrawGizmos();
    }
  }
  gizmos.inPass = false;
}

}  // namespace

void Gizmos::setColor(Color color) { state().color = color; }

void Gizmos::drawWireCube(Vector3 center, Vector3 size) {
  GizmoState& gizmos = state();
  if (!gizmos.inPass) return;
  gizmos.wireCubes.push_back({center, size, gizmos.color});
}

const std::vector<WireCube>& Gizmos::wireCubes() { return state().wireCubes; }

void Gizmos::addDrawer(GizmoDrawer* drawer) {
  GizmoState& gizmos = state();
  if (!gizmos.installed) {
    // Stays set even when the drawers are all removed; a second hook would run the pass twice a
    // frame.
    gizmos.installed = true;
    Runtime::addHook(FramePhase::LateUpdate, runPass);
  }
  if (std::find(gizmos.drawers.begin(), gizmos.drawers.end(), drawer) == gizmos.drawers.end()) {
    gizmos.drawers.push_back(drawer);
  }
}

void Gizmos::removeDrawer(GizmoDrawer* drawer) { std::erase(state().drawers, drawer); }

}  // namespace engine
