/*
 * Finds the reason behind an empty pop and seats popped overlays on a canvas of the current field
 * screens. The header's templates call in here: reportEmpty after a pop gave null, placeOnCanvas
 * with the transform of a copy that exists.
 */
#include "game/field/root/FieldPools.h"

#include "engine/base/FailIf.h"
#include "engine/ui/Canvas.h"
#include "framework/core/helpers/Extension.h"
#include "game/data/ports/FieldScreens.h"

void FieldPools::reportEmpty(std::string_view poolName) {
  const char* reason = "it gave no object of the kind asked for";
  // The manager is tested first because the later tests call through its instance. The first match
  // wins, so a pool still loading is not reported as exhausted.
  if (!Tamlib::GamePoolManager::isInstantiated()) {
    reason = "there is no pool manager";
  } else if (const auto* pools = Tamlib::GamePoolManager::instance(); !pools->existPool(poolName)) {
    reason = "there is no such pool";
  } else if (pools->isAsyncLoading(poolName)) {
    reason = "it is still loading";
  } else if (pools->isMaxCount(poolName)) {
    reason = "it is exhausted";
  }
  engine::reportFailureOnce(engine::format("Pool {0} gave nothing: {1}", poolName, reason));
}

void FieldPools::placeOnCanvas(engine::Transform* transform, bool onViewPointCanvas) {
  FieldScreens& screens = FieldScreens::current();
  engine::Canvas* canvas = onViewPointCanvas ? screens.viewPointCanvas() : screens.fieldCanvas();
  if (canvas) transform->setParent(canvas->transform(), false);
  // Reset follows the reparenting, so the cleared local values are relative to the new parent.
  Extension::Reset(transform, false);
}
