/*
 * Turns view and unview into camera modes that carry this point's virtual camera, and keeps at
 * most one pooled marker. The controller is looked up through the current game on each call;
 * without it the request is dropped. m_fieldUI holds the marker between showUI, which fills it,
 * and hideUI, which empties it.
 */
#include "game/field/camera/ViewPoint.h"

#include "game/data/kinds/NameConstants.h"
#include "game/data/kinds/eCameraMode.h"
#include "game/field/camera/CameraController.h"
#include "game/field/root/CoreGame.h"
#include "game/field/root/FieldPools.h"

namespace {

void setCameraMode(eCameraMode mode, engine::VirtualCamera* vcam) {
  CoreGame* game = CoreGame::current();
  if (CameraController* camera = game ? game->cameraController() : nullptr) camera->setCameraMode(mode, {vcam});
}

}  // namespace

void ViewPoint::initialize(int id) { m_id = id; }

void ViewPoint::view() { setCameraMode(eCameraMode::ViewPointStart, m_vcam.get()); }

void ViewPoint::unview() { setCameraMode(eCameraMode::ViewPointEnd, m_vcam.get()); }

void ViewPoint::showUI() {
  if (m_fieldUI) return;
  UIFieldViewPoint* marker = FieldPools::popOverlay<UIFieldViewPoint>(ePool::UIFieldViewPoint, true);
  if (!marker) return;
  marker->initialize(m_id, transform());
  m_fieldUI = marker;
}

void ViewPoint::hideUI() {
  if (UIFieldViewPoint* marker = m_fieldUI.get()) marker->Dispose();
  m_fieldUI = nullptr;
}

void ViewPoint::Dispose(bool disposing) {
  // The marker goes back to its pool before the base class disposes the point.
  if (disposing) hideUI();
  DisposableBehaviour::Dispose(disposing);
}
