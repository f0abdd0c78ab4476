/*
 * Sends the camera to the tagged object and finishes the step from the callback that the camera is
 * given.
 */
#include "app/tutorial/MoveCameraTutorial.h"

#include <functional>

#include "game/data/kinds/eCameraMode.h"
#include "game/data/tutorial/TutorialObjectListener.h"
#include "game/field/camera/CameraController.h"
#include "game/field/root/CoreGame.h"

void MoveCameraTutorial::begin() {
  Tutorial::begin();
  TutorialObjectListener* listener = findListener();
  if (!listener) {
    passOverMissingTarget();
    return;
  }
  m_listener = listener;
  std::function<void()> arrived = whileAlive([this] {
    complete();
    Tutorial::close();
  });
  CoreGame* game = CoreGame::current();
  CameraController* camera = game ? game->cameraController() : nullptr;
  if (!camera) {
    // With no camera to report an arrival, the callback is run by hand; otherwise the step would
    // never close.
    arrived();
    return;
  }
  camera->setCameraMode(eCameraMode::ForceMove, {listener->transform()->position(), arrived});
}
