#include "game/screens/main/FieldCameraHelper.h"

#include "engine/objects/GameObject.h"
#include "game/data/kinds/eCameraMode.h"
#include "game/field/root/CoreGame.h"

namespace {

void flyTo(const engine::GameObject* place) {
  CoreGame* game = CoreGame::current();
  CameraController* camera = game ? game->cameraController() : nullptr;
  if (!camera || !place) return;
  camera->setCameraMode(eCameraMode::ForceMove, {place->transform()->position()});
}

}  // namespace

void FieldCameraHelper::flyToDock() {
  const CoreGame* game = CoreGame::current();
  const Dock* dock = game ? game->dock() : nullptr;
  flyTo(dock ? dock->gameObject() : nullptr);
}

void FieldCameraHelper::flyToFishingSpot(int spotId) {
  const CoreGame* game = CoreGame::current();
  const FishingSpot* spot = game ? game->getFishingSpot(spotId) : nullptr;
  flyTo(spot ? spot->objSign() : nullptr);
}

void FieldCameraHelper::flyToStall(int stallId) {
  const CoreGame* game = CoreGame::current();
  const Stall* stall = game ? game->getStall(stallId) : nullptr;
  flyTo(stall ? stall->objSign() : nullptr);
}
