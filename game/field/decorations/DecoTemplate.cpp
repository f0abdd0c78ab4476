/*
 * Builds the twelve decoration sites from the position table. For each entry it creates a site
 * object, hangs a model with visible parts and shadow sources under it, adds the sign and the
 * overlay anchor, and hands these to the Deco as references. The finished Deco is then registered
 * with the game under its id. Ids follow from the table order, so the table decides which record a
 * site answers to.
 */
#include <array>
#include <string>
#include <tuple>

#include "engine/base/Color.h"
#include "engine/base/Format.h"
#include "engine/motion/Animator.h"
#include "engine/motion/MeshFilter.h"
#include "engine/motion/MeshRenderer.h"
#include "engine/motion/SpriteRenderer.h"
#include "engine/objects/GameObject.h"
#include "game/field/decorations/Deco.h"
#include "game/field/decorations/DecoModel.h"
#include "game/field/decorations/ShadowMesh.h"
#include "game/field/decorations/ShadowMeshCombiner.h"
#include "game/field/root/CoreGame.h"
#include "game/field/root/FieldTemplates.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Where the twelve sites stand: two rows behind the market, the last ones by the water.
constexpr std::array<Vector3, 12> kSites = {{
    {-45.0f, 0.0f, 30.0f}, {-27.0f, 0.0f, 30.0f}, {-9.0f, 0.0f, 30.0f}, {9.0f, 0.0f, 30.0f},
    {27.0f, 0.0f, 30.0f},  {45.0f, 0.0f, 30.0f},  {-45.0f, 0.0f, 48.0f}, {-27.0f, 0.0f, 48.0f},
    {-9.0f, 0.0f, 48.0f},  {9.0f, 0.0f, 48.0f},  {27.0f, 0.0f, 48.0f},  {45.0f, 0.0f, 48.0f},
}};

// The size goes into the box mesh and not into the transform, so callers give the position and
// size in the parent's units. The object is returned so that a caller can adjust its renderer or
// add components.
GameObject& meshObject(GameObject& parent, std::string_view name, Vector3 localPosition, Vector3 size) {
  GameObject& object = FieldTemplates::child(parent, name, localPosition);
  object.addComponent<engine::MeshFilter>()->setSharedMesh(FieldTemplates::boxMesh(size));
  object.addComponent<engine::MeshRenderer>();
  return object;
}

// The model: its animated and static-batched parts, and the shadow sources its combiner
// merges once the reveal is over.
DecoModel& buildModel(GameObject& site) {
  GameObject& modelObject = FieldTemplates::child(site, "Model", {});
  auto* model = modelObject.addComponent<DecoModel>();
  model->setAnimator(modelObject.addComponent<engine::Animator>());
  GameObject& statics = FieldTemplates::child(modelObject, "Static", {});
  meshObject(statics, "Base", {0.0f, 0.5f, 0.0f}, {6.0f, 1.0f, 6.0f});
  meshObject(statics, "Body", {0.0f, 2.5f, 0.0f}, {3.0f, 3.0f, 3.0f});
  model->setStaticBatchingRoot(&statics);

  GameObject& shadows = FieldTemplates::child(modelObject, "Shadows", {});
  auto* combiner = shadows.addComponent<ShadowMeshCombiner>();
  // With auto combine on, the combiner would merge as soon as it wakes and freeze the shadow while
  // the reveal can still move the model. Off, it shows the sources on wake and waits for an
  // explicit combine.
  combiner->setAutoCombined(false);
  combiner->setRoot(modelObject.transform());
  // Positions and sizes repeat those of Base and Body above, so the shadow matches the visible
  // shape. A change to one pair needs the same change in the other.
  for (const auto& [name, at, size] : {std::tuple{"ShadowBase", Vector3{0.0f, 0.5f, 0.0f}, Vector3{6.0f, 1.0f, 6.0f}},
                                       std::tuple{"ShadowBody", Vector3{0.0f, 2.5f, 0.0f}, Vector3{3.0f, 3.0f, 3.0f}}}) {
    GameObject& source = meshObject(shadows, name, at, size);
    // The source draws nothing itself; the visible box is the separate part under Static.
    source.getComponent<engine::MeshRenderer>()->shadowCastingMode = engine::ShadowCastingMode::ShadowsOnly;
    // Only registered sources are merged or hidden, so a shadow part left out here would stay as
    // it is after a combine.
    combiner->registerMesh(source.addComponent<ShadowMesh>());
  }
  return *model;
}

}  // namespace

void FieldTemplates::buildDecorations(CoreGame& game) {
  for (std::size_t index = 0; index < kSites.size(); ++index) {
    // Ids start at 1: entry 0 becomes Deco_01 at x -45, z 30, and entry 6 becomes Deco_07 at x
    // -45, z 48. Inserting an entry in the middle shifts the ids of the later sites, and with them
    // their records.
    const int decoId = static_cast<int>(index) + 1;
    GameObject* site = GameObject::create(engine::format("Deco_{0:00}", decoId));
    site->transform()->setPosition(kSites[index]);
    TemplateBuild build(*site);
    auto* deco = site->addComponent<Deco>();
    deco->setDecoId(decoId);
    deco->setDecoModel(&buildModel(*site));

    GameObject& sign = child(*site, "Sign", {0.0f, 1.0f, 0.0f});
    sign.addComponent<engine::SpriteRenderer>()->color = engine::Color(0.93f, 0.78f, 0.35f);
    deco->setObjSign(&sign);
    deco->setUiLocation(child(*site, "UILocation", {0.0f, 6.0f, 0.0f}).transform());
    // Every third site stands where a bush grows until the decoration replaces it.
    if (decoId % 3 == 0) {
      // Ids 3, 6, 9 and 12 get a bush; the other sites leave the environment reference unset.
      GameObject& bush = child(*site, "Environment", {0.0f, 0.5f, 0.0f});
      bush.addComponent<engine::SpriteRenderer>()->color = engine::Color(0.30f, 0.62f, 0.28f);
      deco->setObjEnvironment(&bush);
    }
    game.decos().add(decoId, deco);
  }
}
