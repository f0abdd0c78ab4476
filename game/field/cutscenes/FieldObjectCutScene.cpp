/*
 * Runs the camera, interface and model side of a reveal on top of the game cut scene it extends.
 * Starting takes the animator and position from the create data, then moves the proxy, sets the
 * camera and binds the timeline, in that order because later steps use what earlier ones set.
 * Ending undoes the visible changes before the base class finishes.
 */
#include "game/field/cutscenes/FieldObjectCutScene.h"

#include "engine/motion/Tween.h"
#include "game/data/kinds/eCameraMode.h"
#include "game/data/ports/FieldScreens.h"
#include "game/field/camera/CameraController.h"
#include "game/field/cutscenes/FieldObjectCutSceneCreateData.h"
#include "game/field/root/CoreGame.h"

namespace {

// Null when no game is current, in which case the reveal plays on without any camera mode change.
CameraController* cameraController() {
  CoreGame* game = CoreGame::current();
  return game ? game->cameraController() : nullptr;
}

}  // namespace

void FieldObjectCutScene::initialize(const std::shared_ptr<CutSceneCreateData>& createData) {
  GameCutScene::initialize(createData);
  // Create data of another kind gives null here: no animator is kept and the proxy stays where it
  // is.
  const auto* reveal = dynamic_cast<const FieldObjectCutSceneCreateData*>(createData.get());
  m_animator = reveal ? reveal->animator.get() : nullptr;
  if (engine::Animator* model = m_animator.get()) model->setEnabled(true);
  if (engine::Transform* proxy = m_source.get(); proxy && reveal) proxy->setPosition(reveal->objectPos);
  if (CameraController* camera = cameraController()) {
    // The closing pose is read only now because the template hangs this camera under the proxy, so
    // its world pose has just moved to the revealed object.
    if (const engine::VirtualCamera* closing = m_endVCam.get()) {
      camera->setCameraMode(eCameraMode::Cinematic,
                            {closing->transform()->position(), closing->transform()->rotation()});
    } else {
      camera->setCameraMode(eCameraMode::Cinematic);
    }
  }
  FieldScreens& screens = FieldScreens::current();
  screens.hideMainUIs(true);
  screens.hideFieldUIs(true);
  bind(AnimationTrack);
}

void FieldObjectCutScene::bind(std::string_view trackName) {
  engine::TimelinePlayer* director = playableDirector();
  engine::Animator* model = m_animator.get();
  if (!director) return;
  for (const engine::PlayableBinding& output : director->outputs()) {
    if (output.outputType != engine::TrackOutputType::Animator || output.streamName != trackName) continue;
    // The old binding is cleared even when there is no model, so the track cannot go on driving an
    // earlier one.
    director->clearGenericBinding(output.sourceObject);
    if (model) director->setGenericBinding(output.sourceObject, engine::Ref<engine::Object>(model));
  }
}

void FieldObjectCutScene::onShake() {
  engine::VirtualCamera* opening = m_startVCam.get();
  if (!opening) return;
  engine::Tween::shakePosition(opening->transform(), 0.3f, 0.5f, 10, 90.0f, false, true);
}

void FieldObjectCutScene::onDone() {
  if (engine::Animator* model = m_animator.get()) model->setEnabled(false);
  FieldScreens& screens = FieldScreens::current();
  screens.showMainUIs(false);
  screens.showFieldUIs(false);
  if (CameraController* camera = cameraController()) camera->setCameraMode(eCameraMode::Game);
  GameCutScene::onDone();
}

void FieldObjectCutScene::Dispose(bool disposing) {
  if (disposing) m_animator = nullptr;
  GameCutScene::Dispose(disposing);
}
