/*
 * Finds a place in the running harbour and sends the camera to it. The three public methods differ
 * in how they look up the object to fly to; a failed lookup becomes a null place, which flyTo
 * drops together with the done action.
 */
#include "game/screens/main/FieldCameraHelper.h"

#include <utility>

#include "engine/objects/GameObject.h"
#include "game/data/kinds/eCameraMode.h"
#include "game/field/root/CoreGame.h"

namespace {

void flyTo(const engine::GameObject* place, std::function<void()> done) {
  CoreGame* game = CoreGame::current();
  CameraController* camera = game ? game->cameraController() : nullptr;
  if (!camera || !place) return;
  // The position is the first state argument and the done action an optional second one, so a
  // flight without an action passes a single argument.
  Tamlib::StateArgs args{place->transform()->position()};
  if (done) args.emplace_back(std::move(done));
  camera->setCameraMode(eCameraMode::ForceMove, std::move(args));
}

}  // namespace

void FieldCameraHelper::flyToDock() {
  const CoreGame* game = CoreGame::current();
  const Dock* dock = game ? game->dock() : nullptr;
  flyTo(dock ? dock->gameObject() : nullptr, {});
}

void FieldCameraHelper::flyToFishingSpot(int spotId, std::function<void()> done) {
  const CoreGame* game = CoreGame::current();
  const FishingSpot* spot = game ? game->getFishingSpot(spotId) : nullptr;
  flyTo(spot ? spot->objSign() : nullptr, std::move(done));
}

void FieldCameraHelper::flyToStall(int stallId, std::function<void()> done) {
  const CoreGame* game = CoreGame::current();
  const Stall* stall = game ? game->getStall(stallId) : nullptr;
  flyTo(stall ? stall->objSign() : nullptr, std::move(done));
}
