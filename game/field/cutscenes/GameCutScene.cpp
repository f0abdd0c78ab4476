/*
 * Switches camera touch off and on around the cut scene through a pair of events, and takes the
 * table row out of the create data.
 */
#include "game/field/cutscenes/GameCutScene.h"

#include "game/data/events/CameraEventArgs.h"
#include "game/data/events/EventKeys.h"
#include "game/field/cutscenes/GameCutSceneCreateData.h"
#include "game/field/root/FieldEvents.h"

void GameCutScene::initialize(const std::shared_ptr<CutSceneCreateData>& createData) {
  CutScene::initialize(createData);
  const auto* gameData = dynamic_cast<const GameCutSceneCreateData*>(createData.get());
  // Create data of another kind resets the row to null, so none is left from an earlier play.
  m_cutSceneRow = gameData ? gameData->cutSceneRow : nullptr;
  FieldEvents::raise<SetActiveTouchEventArgs>(eCameraEvent::SetActiveTouch, false);
}

void GameCutScene::onDone() {
  FieldEvents::raise<SetActiveTouchEventArgs>(eCameraEvent::SetActiveTouch, true);
  CutScene::onDone();
}
