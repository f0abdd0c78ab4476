#pragma once

#include <string_view>

#include "framework/data/GamePoolManager.h"

namespace engine {
class Canvas;
class Transform;
}  // namespace engine

// Where the harbour takes its pooled views and overlays. A pop that gives nothing (no pool
// manager, no pool of that name, a pool still loading, or one that cannot grow) is logged
// once per pool and reason, and the caller skips what it wanted the object for.
class FieldPools {
 public:
  template <class T>
  static T* pop(std::string_view poolName) {
    T* copy = Tamlib::GamePoolManager::isInstantiated() ? Tamlib::GamePoolManager::instance()->pop<T>(poolName)
                                                         : nullptr;
    if (!copy) reportEmpty(poolName);
    return copy;
  }

  // A copy put under the play scene's field canvas (the view-point canvas for
  // `onViewPointCanvas`) with its local position, rotation and scale reset; it stays under
  // the pool's object when the screens have no such canvas.
  template <class T>
  static T* popOverlay(std::string_view poolName, bool onViewPointCanvas = false) {
    T* copy = pop<T>(poolName);
    if (copy) placeOnCanvas(copy->transform(), onViewPointCanvas);
    return copy;
  }

 private:
  static void reportEmpty(std::string_view poolName);
  static void placeOnCanvas(engine::Transform* transform, bool onViewPointCanvas);
};
