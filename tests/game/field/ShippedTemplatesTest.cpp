/*
 * Compares the shipped JSON tables and settings with the templates and the field scene that
 * FieldTemplates::registerAll puts in place. Each test opens its own RuntimeScope and registers
 * first, because template lookups and the scene load work on what has been registered. It then
 * walks the rows of the shipped files and finds or builds what they name. The checks look at
 * components and object names, so a row that names something without a counterpart fails under the
 * path or id traced for it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/Template.h"
#include "engine/base/Json.h"
#include "engine/runtime/Runtime.h"
#include "framework/data/BasePool.h"
#include "game/field/camera/CameraController.h"
#include "game/field/camera/ViewPointSystem.h"
#include "game/field/cutscenes/CartoonCutScene.h"
#include "game/field/cutscenes/FieldObjectCutScene.h"
#include "game/field/cutscenes/GameCutScene.h"
#include "game/field/cutscenes/PrestigeCutScene.h"
#include "game/field/decorations/Baller.h"
#include "game/field/decorations/Cloud.h"
#include "game/field/decorations/Deco.h"
#include "game/field/decorations/Rotater.h"
#include "game/field/fishing/ShipModel.h"
#include "game/field/models/AnglerModel.h"
#include "game/field/models/CarModel.h"
#include "game/field/models/CartModel.h"
#include "game/field/models/CharacterModel.h"
#include "game/field/overlays/UIFieldObject.h"
#include "game/field/overlays/UITextEffect.h"
#include "game/field/root/CoreGame.h"
#include "game/field/root/FieldTemplates.h"

namespace {

// Parses the file again on every call and returns the value itself. A loop can range directly over
// the result, which then lives as long as the loop.
engine::json::Value shipped(const std::string& file) {
  std::ifstream in(engine::Resources::builtInAssetsRoot() / file);
  std::ostringstream text;
  text << in.rdbuf();
  return engine::json::parse(text.str());
}

// The templates of the pools that the screens' and the tutorial's items fill: built with
// those classes, above the harbour.
const std::set<std::string> kBuiltAbove = {
    "UI/Item/UIManagerLayoutGroupItem", "UI/Item/UIAttendanceItem",   "UI/Item/UIAttendanceBigItem",
    "UI/Item/UIAttendanceCardItem",     "UI/Item/UIAttendanceBigCardItem", "UI/Effect/UIPointerEffect",
    "UI/Effect/UIPointerEffectLoop"};

// Builds the template and tells whether its root carries the pooled class the path's folder
// promises.
bool carriesItsClass(const std::string& path) {
  // The shared pointer keeps the template alive while it is being instantiated.
  std::shared_ptr<const engine::Template> made = engine::Templates::find(path);
  if (!made) return false;
  engine::GameObject* copy = made->instantiate();
  if (!copy) return false;
  bool carries = false;
  // The trailing slashes matter: without them "Model/Car" would also match "Model/Cart/...". A
  // path under none of these folders leaves carries false, so a pool in a new folder fails until
  // its class is added here.
  if (path.starts_with("UI/Field/")) carries = copy->getComponent<UIFieldObject>() != nullptr;
  if (path.starts_with("UI/Effect/")) carries = copy->getComponent<UITextEffect>() != nullptr;
  if (path.starts_with("Model/Angler/")) carries = copy->getComponent<AnglerModel>() != nullptr;
  if (path.starts_with("Model/Character/")) carries = copy->getComponent<CharacterModel>() != nullptr;
  if (path.starts_with("Model/Car/")) carries = copy->getComponent<CarModel>() != nullptr;
  if (path.starts_with("Model/Cart/")) carries = copy->getComponent<CartModel>() != nullptr;
  if (path.starts_with("Model/Ship/")) carries = copy->getComponent<ShipModel>() != nullptr;
  // The folder's class is not enough: the root must also have a BasePool component.
  carries = carries && copy->getComponent<Tamlib::BasePool>() != nullptr;
  // The copy is removed at once, so copies do not pile up in the scope while the test goes through
  // dozens of pools.
  engine::Object::destroyImmediate(copy);
  return carries;
}

// Goes through both sources of pools, the ObjectPool table and the gamePools list of the settings,
// and builds each template once per row.
TEST(ShippedTemplates, EveryShippedPoolOfTheHarbourHasItsTemplate) {
  engine::RuntimeScope scope;
  FieldTemplates::registerAll();
  int checked = 0;
  for (const auto& row : shipped("Table/ObjectPoolTable.json")) {
    // The two columns are joined into a template path: path "UI/Effect" with fileName
    // "UIPointerEffect" gives "UI/Effect/UIPointerEffect", which is in kBuiltAbove and so is
    // skipped before it is counted.
    const std::string path = std::string(row["path"]) + "/" + std::string(row["fileName"]);
    if (kBuiltAbove.contains(path)) continue;
    SCOPED_TRACE(path);
    EXPECT_TRUE(carriesItsClass(path));
    ++checked;
  }
  // Kept in a named value because the loop ranges over a part of it; where the subscript gives a
  // reference, a temporary would be gone before the first pass.
  const engine::json::Value settings = shipped("Settings/PoolSettings.json");
  for (const auto& pool : settings["gamePools"]) {
    const std::string path = pool["resPath"];
    SCOPED_TRACE(path);
    EXPECT_TRUE(carriesItsClass(path));
    ++checked;
  }
  // Guards against loops that pass because they found no rows. A pool added to or removed from
  // either file changes the sum, so the numbers here must change with the data.
  EXPECT_EQ(checked, 17 + 49) << "17 overlay and text-effect pools, 49 models";
}

// Follows each prestige's resId through the Resource table to a template path and expects a
// template there. The scene is only checked for being registered, not loaded.
TEST(ShippedTemplates, EveryPrestigeSceneryAndTheFieldSceneAreThere) {
  engine::RuntimeScope scope;
  FieldTemplates::registerAll();
  // Read once outside the loop, since its rows are scanned again for every prestige.
  engine::json::Value resources = shipped("Table/ResourceTable.json");
  for (const auto& prestige : shipped("Table/PrestigeTable.json")) {
    const int resId = prestige["resId"];
    SCOPED_TRACE(resId);
    std::string path;
    for (const auto& row : resources) {
      // The scan does not stop at a match, so with duplicate ids the last row decides.
      if (row["id"] == resId) path = std::string(row["path"]) + "/" + std::string(row["fileName"]);
    }
    EXPECT_NE(engine::Templates::find(path), nullptr) << path;
  }
  EXPECT_TRUE(engine::SceneLoader::isRegistered("CoreField_01"));
}

// The field scene holds what the shipped tables name: a site for every decoration of the
// field, a cut scene of the right kind for each CutScene row the harbour plays, and the
// camera rig with its inactive default camera and view points.
TEST(ShippedTemplates, TheFieldSceneHoldsTheDecorationsCutScenesAndCameraTheTablesName) {
  engine::RuntimeScope scope;
  FieldTemplates::registerAll();
  engine::SceneLoader::loadScene("CoreField_01");
  // The true argument takes inactive objects into the search as well; the cut scenes below are
  // expected inactive and are found the same way.
  CoreGame* game = engine::Object::findObjectOfType<CoreGame>(true);
  ASSERT_NE(game, nullptr);

  // Ids of the cut scene rows that must be FieldObjectCutScene, gathered from the decorations and
  // two config rows. Being a set, it takes the same id from several decorations without harm.
  std::set<int> revealRows;
  int decorations = 0;
  for (const auto& row : shipped("Table/DecoTable.json")) {
    // Only field 1 is loaded here, so decorations of other fields have no site to look for.
    if (row["fieldId"] != 1) continue;
    const int id = row["id"];
    SCOPED_TRACE(id);
    Deco* deco = game->getDeco(id);
    ASSERT_NE(deco, nullptr);
    EXPECT_EQ(deco->id(), id);
    ASSERT_NE(deco->decoModel(), nullptr);
    EXPECT_NE(deco->decoModel()->combiner(), nullptr);
    EXPECT_NE(deco->objSign(), nullptr);
    revealRows.insert(static_cast<int>(row["cutSceneId"]));
    ++decorations;
  }
  EXPECT_EQ(decorations, 12);
  for (const auto& config : shipped("Table/ConfigTable.json")) {
    // The config value is held as text, so it goes through a string before it becomes a row id.
    if (config["id"] == 204 || config["id"] == 205) revealRows.insert(std::stoi(std::string(config["value"])));
  }

  std::map<std::string, int> names;
  for (const auto& row : shipped("Table/CutSceneTable.json")) names[row["name"]] = row["id"];
  // Finds a cut scene by the name of its object, inactive ones included, and answers null when
  // none has that name.
  const auto cutScene = [&](const std::string& name) -> CutScene* {
    for (CutScene* found : engine::Object::findObjectsOfType<CutScene>(true)) {
      if (found->gameObject()->name() == name) return found;
    }
    return nullptr;
  };
  for (const auto& [name, id] : names) {
    // Only rows 1 to 5 are looked for in the scene; higher ids are passed over.
    if (id > 5) continue;
    SCOPED_TRACE(name);
    CutScene* found = cutScene(name);
    ASSERT_NE(found, nullptr);
    EXPECT_FALSE(found->gameObject()->activeSelf());
    ASSERT_NE(found->playableDirector(), nullptr);
    EXPECT_GT(found->playableDirector()->duration(), 0.0);
    if (revealRows.contains(id)) {
      EXPECT_NE(dynamic_cast<FieldObjectCutScene*>(found), nullptr);
    }
  }
  // A dynamic_cast of null gives null, so a missing cut scene and one of the wrong class fail
  // alike.
  EXPECT_NE(dynamic_cast<PrestigeCutScene*>(cutScene("PrestigeCutScene")), nullptr);
  EXPECT_NE(dynamic_cast<GameCutScene*>(cutScene("EntryCutScene")), nullptr);

  CameraController* camera = game->cameraController();
  ASSERT_NE(camera, nullptr);
  EXPECT_NE(camera->mainCamera(), nullptr);
  EXPECT_NE(camera->brain(), nullptr);
  EXPECT_NE(camera->focusCamera(), nullptr);
  EXPECT_FALSE(camera->defaultVcam()->gameObject()->activeInHierarchy());
  ASSERT_NE(game->viewPointSystem(), nullptr);
  EXPECT_NE(game->viewPointSystem()->viewPoints().find(1), nullptr);
  EXPECT_FALSE(engine::Object::findObjectsOfType<Cloud>().empty());
  EXPECT_EQ(engine::Object::findObjectsOfType<Baller>().size(), 2u);
  EXPECT_FALSE(engine::Object::findObjectsOfType<Rotater>().empty());

  // The cartoon is checked through a template of its own rather than through the loaded scene; its
  // copy must come out inactive and under the plain name.
  std::shared_ptr<const engine::Template> cartoon = engine::Templates::find(FieldTemplates::CartoonCutScenePath);
  ASSERT_NE(cartoon, nullptr);
  engine::GameObject* copy = cartoon->instantiate();
  auto* cartoonScene = copy->getComponent<CartoonCutScene>();
  ASSERT_NE(cartoonScene, nullptr);
  EXPECT_EQ(copy->name(), "CartoonCutScene");
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_NE(cartoonScene->objSkipButton(), nullptr);
}

}  // namespace
