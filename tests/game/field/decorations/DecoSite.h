#pragma once

#include <string>

#include "engine/base/Vector3.h"
#include "engine/motion/Animator.h"
#include "engine/motion/MeshFilter.h"
#include "engine/motion/MeshRenderer.h"
#include "engine/objects/GameObject.h"
#include "game/field/decorations/Deco.h"
#include "game/field/decorations/DecoModel.h"
#include "game/field/decorations/ShadowMesh.h"
#include "game/field/decorations/ShadowMeshCombiner.h"
#include "game/field/root/FieldTemplates.h"

namespace field_test {

// A decoration site as the editor sets one up: the sign, the point where the bar and the
// level-up text appear, the environment object it replaces and the model with its animator,
// its static-batched part and (unless left out) a combiner of two 8-vertex shadow sources.
struct DecoSite {
  Deco* deco = nullptr;
  DecoModel* model = nullptr;
  engine::GameObject* sign = nullptr;
  engine::GameObject* environment = nullptr;
  engine::GameObject* statics = nullptr;
  ShadowMeshCombiner* combiner = nullptr;  // null when left out

  static DecoSite build(int decoId, engine::Vector3 at, bool withCombiner = true) {
    DecoSite site;
    engine::GameObject* root = engine::GameObject::create("Deco_" + std::to_string(decoId));
    root->transform()->setPosition(at);
    TemplateBuild build(*root);
    site.deco = root->addComponent<Deco>();
    site.deco->setDecoId(decoId);
    site.sign = &FieldTemplates::child(*root, "Sign", {});
    site.deco->setObjSign(site.sign);
    site.deco->setUiLocation(FieldTemplates::child(*root, "UILocation", {0.0f, 2.0f, 0.0f}).transform());
    site.environment = &FieldTemplates::child(*root, "Environment", {});
    site.deco->setObjEnvironment(site.environment);

    engine::GameObject& modelObject = FieldTemplates::child(*root, "Model", {});
    site.model = modelObject.addComponent<DecoModel>();
    site.model->setAnimator(modelObject.addComponent<engine::Animator>());
    site.statics = &FieldTemplates::child(modelObject, "Static", {});
    meshObject(*site.statics, "Body", {});
    site.model->setStaticBatchingRoot(site.statics);
    site.deco->setDecoModel(site.model);
    if (withCombiner) {
      engine::GameObject& shadows = FieldTemplates::child(modelObject, "Shadows", {});
      site.combiner = shadows.addComponent<ShadowMeshCombiner>();
      site.combiner->setAutoCombined(false);
      for (const char* name : {"ShadowA", "ShadowB"}) {
        site.combiner->registerMesh(meshObject(shadows, name, {}).addComponent<ShadowMesh>());
      }
    }
    return site;
  }

  static engine::GameObject& meshObject(engine::GameObject& parent, const char* name, engine::Vector3 at) {
    engine::GameObject& object = FieldTemplates::child(parent, name, at);
    object.addComponent<engine::MeshFilter>()->setSharedMesh(FieldTemplates::boxMesh({2.0f, 2.0f, 2.0f}));
    object.addComponent<engine::MeshRenderer>();
    return object;
  }
};

}  // namespace field_test
