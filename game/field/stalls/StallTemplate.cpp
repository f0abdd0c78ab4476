#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Format.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/Animator.h"
#include "engine/motion/BoxCollider.h"
#include "engine/motion/MeshFilter.h"
#include "engine/motion/MeshRenderer.h"
#include "engine/objects/GameObject.h"
#include "game/field/customers/Waypoint.h"
#include "game/field/decorations/ShadowMesh.h"
#include "game/field/decorations/ShadowMeshCombiner.h"
#include "game/field/root/CoreGame.h"
#include "game/field/root/FieldLayout.h"
#include "game/field/root/FieldTemplates.h"
#include "game/field/stalls/Stall.h"
#include "game/field/stalls/StallModel.h"

namespace {

// The stall view's reveal: the one clip its animator plays.
std::shared_ptr<engine::RuntimeAnimatorController> stallController() {
  auto controller = std::make_shared<engine::RuntimeAnimatorController>();
  controller->name = "Stall";
  controller->animationClips.push_back(
      std::make_shared<engine::AnimationClip>(engine::AnimationClip{"StallOpen", 1.5f, false}));
  controller->defaultState = "StallOpen";
  return controller;
}

// A part of the stall's view at a local position: a box mesh centred on it.
engine::GameObject& part(engine::GameObject& parent, std::string_view name, engine::Vector3 at,
                         engine::Vector3 size) {
  engine::GameObject& object = FieldTemplates::child(parent, name, at);
  object.addComponent<engine::MeshFilter>()->setSharedMesh(FieldTemplates::boxMesh(size));
  object.addComponent<engine::MeshRenderer>();
  return object;
}

}  // namespace

// The six stalls on the market street, west to east, each with its sign, its view (animated
// by the reveal, its parts batched and their shadows merged), its boost effect (hidden), its
// anchors, the waypoint on the road in front where a buying customer stops, and the trigger
// volume around that waypoint that tells the stall when its customer has driven off.
void FieldTemplates::buildStalls(CoreGame& game) {
  engine::GameObject* holder = engine::GameObject::create("Stalls");
  TemplateBuild build(*holder);

  for (int slot = 0; slot < FieldLayout::ContentCount; ++slot) {
    const int id = slot + 1;
    const engine::Vector3 at = FieldLayout::stall(slot);
    engine::GameObject& site = child(*holder, engine::format("Stall_{0}", id), at);
    engine::GameObject& sign = child(site, "Sign", {0.0f, 0.0f, 0.0f});
    marker(sign, {0.6f, 0.4f, 0.2f});

    engine::GameObject& viewObject = child(site, "StallModel", {0.0f, 0.0f, 0.0f});
    auto* animator = viewObject.addComponent<engine::Animator>();
    animator->setRuntimeAnimatorController(stallController());
    constexpr engine::Vector3 boothAt{0.0f, 1.25f, 0.0f};
    constexpr engine::Vector3 boothSize{3.5f, 2.5f, 3.0f};
    engine::GameObject& parts = child(viewObject, "Parts", {0.0f, 0.0f, 0.0f});
    part(parts, "Booth", boothAt, boothSize);
    // The booth's shadow: merged by the stall once the view stands still (after its reveal).
    engine::GameObject& shadows = child(viewObject, "Shadows", {0.0f, 0.0f, 0.0f});
    auto* combiner = shadows.addComponent<ShadowMeshCombiner>();
    combiner->setAutoCombined(false);
    combiner->setRoot(viewObject.transform());
    engine::GameObject& shadow = part(shadows, "BoothShadow", boothAt, boothSize);
    shadow.getComponent<engine::MeshRenderer>()->shadowCastingMode = engine::ShadowCastingMode::ShadowsOnly;
    combiner->registerMesh(shadow.addComponent<ShadowMesh>());
    auto* view = viewObject.addComponent<StallModel>();
    view->setAnimator(animator);
    view->setStaticBatchingRoot(&parts);

    engine::GameObject& boost = child(site, "BoostEffect", {0.0f, 3.5f, 0.0f});
    marker(boost, {1.0f, 0.85f, 0.1f});
    boost.setActive(false);
    engine::GameObject& uiLocation = child(site, "UILocation", {0.0f, 3.0f, 0.0f});
    engine::GameObject& managerPoint = child(site, "ManagerPoint", {1.5f, 0.0f, -2.5f});
    engine::GameObject& waypointObject = child(site, "StallWaypoint", {0.0f, 0.0f, 0.0f});
    waypointObject.transform()->setPosition(FieldLayout::stallWaypoint(slot));
    auto* waypoint = waypointObject.addComponent<Waypoint>();

    auto* volume = site.addComponent<engine::BoxCollider>();
    volume->isTrigger = true;
    volume->center = FieldLayout::stallWaypoint(slot) - at;
    volume->size = {4.5f, 4.0f, 4.0f};

    auto* stall = site.addComponent<Stall>();
    stall->setStallId(id);
    stall->setDeliveryId(id);
    stall->setStallModel(view);
    stall->setObjSign(&sign);
    stall->setUiLocation(uiLocation.transform());
    stall->setStallWaypoint(waypoint);
    stall->setManagerPoint(managerPoint.transform());
    stall->setObjBoostEffect(&boost);
    game.stalls().add(id, stall);
  }
}
