/*
 * When created, hands the camera component on its own object to the window manager's root canvas;
 * if either is absent, it logs a warning and leaves the canvas unchanged.
 */
#include "game/screens/manager/AutoAttachRenderCameraToCanvas.h"

#include "engine/base/Log.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/screens/manager/GameUIManager.h"

void AutoAttachRenderCameraToCanvas::awake() {
  engine::Canvas* canvas = GameUIManager::instance()->getRootCanvas();
  auto* camera = getComponent<engine::Camera>();
  if (!canvas || !camera) {
    engine::Log::warning("AutoAttachRenderCameraToCanvas: no root canvas or no camera on " + name());
    return;
  }
  canvas->setWorldCamera(camera);
}
