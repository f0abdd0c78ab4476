/*
 * Registers the harbour's templates once and supplies the small building blocks their builders
 * share: children, UI rectangles, movers, markers and box meshes. The helpers hold no state; they
 * change the object they are given or hang a new one under it. TemplateBuild brackets a builder's
 * scope, switching the root off at the start and on again at the end.
 */
#include "game/field/root/FieldTemplates.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/motion/Body.h"
#include "engine/motion/Mesh.h"
#include "engine/motion/PathFollower.h"
#include "engine/motion/SpriteRenderer.h"
#include "engine/motion/Steering.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"

void FieldTemplates::registerAll() {
  // The local static runs the lambda on the first call and skips it afterwards. A builder must not
  // call registerAll itself, because re-entering a static's initialisation is undefined behaviour.
  static const bool registered = [] {
    registerCharacterModels();
    registerAnglerModels();
    registerCarModels();
    registerCartModels();
    registerShipModels();
    registerOverlays();
    registerTextEffects();
    registerPrestigeScenery();
    registerShipTemplate();
    registerTransporterTemplate();
    registerCustomerTemplate();
    registerAdCustomerTemplate();
    registerFieldScene();
    registerCutScenes();
    return true;
  }();
  (void)registered;
}

engine::GameObject& FieldTemplates::child(engine::GameObject& parent, std::string_view name,
                                          engine::Vector3 localPosition) {
  engine::GameObject* object = engine::GameObject::create(std::string(name), parent.transform());
  object->transform()->setLocalPosition(localPosition);
  return *object;
}

engine::RectTransform& FieldTemplates::makeRect(engine::GameObject& object, engine::Vector2 size) {
  // An existing RectTransform is reused, so a second call on the same object only changes its
  // size.
  auto* rect = object.getComponent<engine::RectTransform>();
  if (!rect) rect = object.addComponent<engine::RectTransform>();
  rect->setSizeDelta(size);
  return *rect;
}

engine::RectTransform& FieldTemplates::uiChild(engine::GameObject& parent, std::string_view name,
                                               engine::Vector2 size) {
  engine::GameObject* object = engine::GameObject::create(std::string(name), parent.transform());
  return makeRect(*object, size);
}

FieldTemplates::Mover FieldTemplates::mover(engine::GameObject& root, float lookAhead, float uiHeight) {
  // Braced initialisers are evaluated left to right, so the body is added first, then the
  // steering, then the follower. The order must also match the fields of Mover; uiLocation starts
  // null and is filled in below.
  Mover mover{root.addComponent<engine::Body>(), root.addComponent<engine::Steering>(),
              root.addComponent<engine::PathFollower>(), nullptr};
  mover.follower->lookAhead = lookAhead;
  mover.uiLocation = child(root, "UILocation", {0.0f, uiHeight, 0.0f}).transform();
  return mover;
}

engine::SpriteRenderer& FieldTemplates::marker(engine::GameObject& object, engine::Color color) {
  auto* renderer = object.getComponent<engine::SpriteRenderer>();
  if (!renderer) renderer = object.addComponent<engine::SpriteRenderer>();
  renderer->color = color;
  return *renderer;
}

std::shared_ptr<engine::Mesh> FieldTemplates::boxMesh(engine::Vector3 size) {
  const engine::Vector3 half = size * 0.5f;
  std::vector<engine::Vector3> corners;
  // x varies slowest and z fastest. A size of (2, 4, 6) gives half (1, 2, 3) and corners running
  // from (-1, -2, -3), (-1, -2, 3) up to (1, 2, 3). Only vertices are set, no triangles.
  for (float x : {-half.x, half.x}) {
    for (float y : {-half.y, half.y}) {
      for (float z : {-half.z, half.z}) corners.push_back({x, y, z});
    }
  }
  auto mesh = std::make_shared<engine::Mesh>("Box");
  mesh->setVertices(std::move(corners));
  return mesh;
}

// The root is kept by reference and has to outlive this object.
TemplateBuild::TemplateBuild(engine::GameObject& root) : m_root(root) { m_root.setActive(false); }

// Runs on every way out of the builder's scope, early returns included, and activates the root
// whatever its state was before.
TemplateBuild::~TemplateBuild() { m_root.setActive(true); }
