/*
 * Dresses the move to the next harbour: name, interfaces, camera mode, jingle and music are set
 * after the base class has started the cut scene, and put back before the base class ends it.
 * Because both overrides touch the same screens, camera and music volume, a change to one side
 * needs its counterpart in the other.
 */
#include "game/field/cutscenes/PrestigeCutScene.h"

#include "engine/audio/AudioMiddleware.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/kinds/eCameraMode.h"
#include "game/data/ports/FieldScreens.h"
#include "game/field/camera/CameraController.h"
#include "game/field/cutscenes/PrestigeCutSceneCreateData.h"
#include "game/field/root/CoreGame.h"

namespace {

void setCameraMode(eCameraMode mode) {
  CoreGame* game = CoreGame::current();
  if (CameraController* camera = game ? game->cameraController() : nullptr) camera->setCameraMode(mode);
}

}  // namespace

void PrestigeCutScene::initialize(const std::shared_ptr<CutSceneCreateData>& createData) {
  GameCutScene::initialize(createData);
  const auto* prestige = dynamic_cast<const PrestigeCutSceneCreateData*>(createData.get());
  // With other create data the text keeps what it had; the rest of the cut scene still runs.
  if (engine::Text* name = m_textPrestigeName.get(); name && prestige) name->setText(prestige->prestigeName);
  FieldScreens& screens = FieldScreens::current();
  screens.hideMainUIs(true);
  screens.hideFieldUIs(true);
  setCameraMode(eCameraMode::Prestige);
  engine::AudioMiddleware::playSound(eSound::Se_Jingle_Reset, 1.0f);
  engine::AudioMiddleware::fadePlayListVolume(0.0f, kMusicFade);
}

void PrestigeCutScene::onDone() {
  FieldScreens& screens = FieldScreens::current();
  screens.showMainUIs(false);
  screens.showFieldUIs(false);
  setCameraMode(eCameraMode::Game);
  engine::AudioMiddleware::fadePlayListVolume(1.0f, kMusicFade);
  GameCutScene::onDone();
}
