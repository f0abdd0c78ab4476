#include <memory>
#include <string>

#include "engine/assets/Template.h"
#include "engine/base/Color.h"
#include "engine/base/Format.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/Animator.h"
#include "engine/objects/GameObject.h"
#include "game/field/fishing/BuoyModel.h"
#include "game/field/fishing/FishingSpot.h"
#include "game/field/fishing/Ship.h"
#include "game/field/root/CoreGame.h"
#include "game/field/root/FieldLayout.h"
#include "game/field/root/FieldTemplates.h"

namespace {

// The buoy's reveal: the one clip its animator plays.
std::shared_ptr<engine::RuntimeAnimatorController> buoyController() {
  auto controller = std::make_shared<engine::RuntimeAnimatorController>();
  controller->name = "Buoy";
  controller->animationClips.push_back(std::make_shared<engine::AnimationClip>(
      engine::AnimationClip{"FishingSpotOpen", 1.5f, false}));
  controller->defaultState = "FishingSpotOpen";
  return controller;
}

// A child placed at a world position.
engine::GameObject& childAt(engine::GameObject& parent, std::string_view name, engine::Vector3 world) {
  engine::GameObject& object = FieldTemplates::child(parent, name, {0.0f, 0.0f, 0.0f});
  object.transform()->setPosition(world);
  return object;
}

}  // namespace

// The six fishing spots out on the water, west to east, each with its sign, buoy, anchors and
// the two ends of its ship's line (off the buoy and at its berth on the quay), all copying one
// ship template kept inactive in the scene.
void FieldTemplates::buildFishingSpots(CoreGame& game) {
  engine::GameObject* holder = engine::GameObject::create("FishingSpots");
  TemplateBuild build(*holder);

  engine::GameObject& templates = child(*holder, "Templates", {0.0f, 0.0f, 0.0f});
  templates.setActive(false);
  std::shared_ptr<const engine::Template> shipTemplate = engine::Templates::find("Field/Ship");
  engine::GameObject* shipObject = shipTemplate ? shipTemplate->instantiate(templates.transform()) : nullptr;
  Ship* ship = shipObject ? shipObject->getComponent<Ship>() : nullptr;

  for (int slot = 0; slot < FieldLayout::ContentCount; ++slot) {
    const int id = slot + 1;
    engine::GameObject& site = child(*holder, engine::format("FishingSpot_{0}", id), FieldLayout::spot(slot));
    engine::GameObject& sign = child(site, "Sign", {0.0f, 0.0f, 0.0f});
    marker(sign, {0.6f, 0.4f, 0.2f});
    engine::GameObject& buoyObject = child(site, "Buoy", {0.0f, 0.0f, 0.0f});
    auto* animator = buoyObject.addComponent<engine::Animator>();
    animator->setRuntimeAnimatorController(buoyController());
    auto* buoy = buoyObject.addComponent<BuoyModel>();
    buoy->setAnimator(animator);
    marker(buoyObject, {0.9f, 0.2f, 0.2f});
    engine::GameObject& uiLocation = child(site, "UILocation", {0.0f, 3.0f, 0.0f});
    engine::GameObject& spotPoint = childAt(site, "SpotPoint", FieldLayout::spotPoint(slot));
    engine::GameObject& dockPoint = childAt(site, "DockPoint", FieldLayout::berth(slot));
    // The manager stands on the quay by the ship's berth.
    engine::Vector3 managerAt = FieldLayout::berth(slot);
    managerAt.x += 1.0f;
    managerAt.z = FieldLayout::Quay + 1.0f;
    engine::GameObject& managerPoint = childAt(site, "ManagerPoint", managerAt);

    auto* spot = site.addComponent<FishingSpot>();
    spot->setId(id);
    spot->setShipTemplate(ship);
    spot->setBuoyModel(buoy);
    spot->setObjSign(&sign);
    spot->setUiLocation(uiLocation.transform());
    spot->setSpotPoint(spotPoint.transform());
    spot->setDockPoint(dockPoint.transform());
    spot->setManagerPoint(managerPoint.transform());
    game.spots().add(id, spot);
  }
}
