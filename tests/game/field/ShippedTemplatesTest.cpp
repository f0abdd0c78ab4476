#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/Template.h"
#include "engine/base/Json.h"
#include "engine/runtime/Runtime.h"
#include "framework/data/BasePool.h"
#include "game/field/fishing/ShipModel.h"
#include "game/field/models/AnglerModel.h"
#include "game/field/models/CarModel.h"
#include "game/field/models/CartModel.h"
#include "game/field/models/CharacterModel.h"
#include "game/field/overlays/UIFieldObject.h"
#include "game/field/overlays/UITextEffect.h"
#include "game/field/root/FieldTemplates.h"

namespace {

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
  std::shared_ptr<const engine::Template> made = engine::Templates::find(path);
  if (!made) return false;
  engine::GameObject* copy = made->instantiate();
  if (!copy) return false;
  bool carries = false;
  if (path.starts_with("UI/Field/")) carries = copy->getComponent<UIFieldObject>() != nullptr;
  if (path.starts_with("UI/Effect/")) carries = copy->getComponent<UITextEffect>() != nullptr;
  if (path.starts_with("Model/Angler/")) carries = copy->getComponent<AnglerModel>() != nullptr;
  if (path.starts_with("Model/Character/")) carries = copy->getComponent<CharacterModel>() != nullptr;
  if (path.starts_with("Model/Car/")) carries = copy->getComponent<CarModel>() != nullptr;
  if (path.starts_with("Model/Cart/")) carries = copy->getComponent<CartModel>() != nullptr;
  if (path.starts_with("Model/Ship/")) carries = copy->getComponent<ShipModel>() != nullptr;
  carries = carries && copy->getComponent<Tamlib::BasePool>() != nullptr;
  engine::Object::destroyImmediate(copy);
  return carries;
}

TEST(ShippedTemplates, EveryShippedPoolOfTheHarbourHasItsTemplate) {
  engine::RuntimeScope scope;
  FieldTemplates::registerAll();
  int checked = 0;
  for (const auto& row : shipped("Table/ObjectPoolTable.json")) {
    const std::string path = std::string(row["path"]) + "/" + std::string(row["fileName"]);
    if (kBuiltAbove.contains(path)) continue;
    SCOPED_TRACE(path);
    EXPECT_TRUE(carriesItsClass(path));
    ++checked;
  }
  const engine::json::Value settings = shipped("Settings/PoolSettings.json");
  for (const auto& pool : settings["gamePools"]) {
    const std::string path = pool["resPath"];
    SCOPED_TRACE(path);
    EXPECT_TRUE(carriesItsClass(path));
    ++checked;
  }
  EXPECT_EQ(checked, 17 + 49) << "17 overlay and text-effect pools, 49 models";
}

TEST(ShippedTemplates, EveryPrestigeSceneryAndTheFieldSceneAreThere) {
  engine::RuntimeScope scope;
  FieldTemplates::registerAll();
  engine::json::Value resources = shipped("Table/ResourceTable.json");
  for (const auto& prestige : shipped("Table/PrestigeTable.json")) {
    const int resId = prestige["resId"];
    SCOPED_TRACE(resId);
    std::string path;
    for (const auto& row : resources) {
      if (row["id"] == resId) path = std::string(row["path"]) + "/" + std::string(row["fileName"]);
    }
    EXPECT_NE(engine::Templates::find(path), nullptr) << path;
  }
  EXPECT_TRUE(engine::SceneLoader::isRegistered("CoreField_01"));
}

}  // namespace
