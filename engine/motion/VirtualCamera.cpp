/*
 * Keeps one shared list of the enabled virtual cameras, each stamped with a rising number when
 * enabled, and scans it for the one to show.
 */
#include "engine/motion/VirtualCamera.h"

#include <algorithm>

namespace engine {

namespace {

struct Registry {
  std::vector<VirtualCamera*> counting;
  std::uint64_t activations = 0;
};

Registry& registry() {
  static Registry cameras;
  return cameras;
}

}  // namespace

void VirtualCamera::onEnable() {
  Registry& cameras = registry();
  m_activation = ++cameras.activations;
  cameras.counting.push_back(this);
}

void VirtualCamera::onDisable() { std::erase(registry().counting, this); }

VirtualCamera* VirtualCamera::highestPriority() {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* camera : registry().counting) {
    // Stamps are unique, so ties resolve: at equal priority 10, stamp 7 beats stamp 3.
    if (!best || camera->m_priority > best->m_priority ||
        (camera->m_priority == best->m_priority && camera->m_activation > best->m_activation)) {
      best = camera;
    }
  }
  return best;
}

}  // namespace engine
