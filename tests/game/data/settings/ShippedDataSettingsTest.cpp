// Checks of the settings assets the app ships (assets/Settings): each loads once through its
// class, the save key pair works, and every pool name the data hands out has a pool.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "framework/core/codec/AES.h"
#include "game/data/settings/AESSettings.h"
#include "game/data/settings/DebugSettings.h"
#include "game/data/settings/GameSettings.h"

namespace {

// Points the assets root at the shipped assets for the length of a test and then restores whatever
// root was set before, since other tests may have left it on a fixture folder.
class ShippedSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    m_previousRoot = engine::Resources::assetsRoot();
    engine::Resources::setAssetsRoot(engine::Resources::builtInAssetsRoot());
  }
  void TearDown() override { engine::Resources::setAssetsRoot(m_previousRoot); }

  static nlohmann::json readJson(const std::string& relative) {
    // The path is taken from the built-in root directly, so this helper does not depend on SetUp
    // having moved the assets root.
    std::ifstream file(engine::Resources::builtInAssetsRoot() / relative);
    EXPECT_TRUE(file) << relative;
    // A missing file has already been reported above; the null value returned for it lets the
    // caller go on, and looping over it visits nothing.
    return file ? nlohmann::json::parse(file) : nlohmann::json();
  }

  // Cuts a path down to what follows its last slash, so "Prefabs/Field/FloatingText" becomes
  // "FloatingText". Without a slash, rfind gives npos, adding 1 wraps to 0, and the whole text is
  // returned.
  static std::string fileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

 private:
  std::filesystem::path m_previousRoot;
};

TEST_F(ShippedSettings, EachSettingsAssetLoadsOnceWithoutErrors) {
  // Capturing starts before the first load, so warnings and errors from the three loads are
  // counted together.
  engine::LogCapture capture;
  EXPECT_EQ(engine::Resources::loadAll<GameSettings>("Settings").size(), 1u);
  EXPECT_EQ(engine::Resources::loadAll<DebugSettings>("Settings").size(), 1u);
  EXPECT_EQ(engine::Resources::loadAll<AESSettings>("Settings").size(), 1u);
  EXPECT_EQ(capture.count(engine::LogType::Error) + capture.count(engine::LogType::Warning), 0u) << capture.text();
}

TEST_F(ShippedSettings, SaveKeyPairEncryptsAndTablesShipPlain) {
  std::vector<AESSettings*> assets = engine::Resources::loadAll<AESSettings>("Settings");
  ASSERT_EQ(assets.size(), 1u);
  const AESSettings& aes = *assets.front();
  EXPECT_EQ(aes.table().key, "");
  EXPECT_EQ(aes.table().iv, "");
  ASSERT_FALSE(aes.db().key.empty());
  // The codec takes the IV before the key. Both are strings, so swapping them would still compile.
  std::optional<std::string> cipher = Tamlib::AES::tryEncode("{\"gold\":\"1\"}", aes.db().iv, aes.db().key);
  // The assertion has to stop the test here, because the next line dereferences the optional.
  ASSERT_TRUE(cipher) << "the save key or IV is not of the AES form";
  // Decoding must give back the exact input, which proves more than an encoding that merely
  // succeeds.
  EXPECT_EQ(Tamlib::AES::tryDecode(*cipher, aes.db().iv, aes.db().key), std::optional<std::string>("{\"gold\":\"1\"}"));
}

TEST_F(ShippedSettings, ShippedBuildIsNotInDebugMode) {
  std::vector<DebugSettings*> assets = engine::Resources::loadAll<DebugSettings>("Settings");
  ASSERT_EQ(assets.size(), 1u);
  EXPECT_FALSE(assets.front()->isDebugMode());
}

TEST_F(ShippedSettings, AnglerModelsOfEveryHireLevel) {
  std::vector<GameSettings*> assets = engine::Resources::loadAll<GameSettings>("Settings");
  ASSERT_EQ(assets.size(), 1u);
  for (int level : {1, 2, 3}) {
    std::optional<std::string> name = assets.front()->anglerModel().getModelName(level);
    // A level without a model answers nullopt, so this must hold before the name is dereferenced
    // in the next check.
    ASSERT_TRUE(name) << "level " << level;
    EXPECT_FALSE(name->empty()) << "level " << level;
  }
}

// Every model the tables and the game settings name is pooled once, by the pool settings or
// the ObjectPool table.
TEST_F(ShippedSettings, EveryModelNameHasOnePool) {
  const nlohmann::json poolSettings = readJson("Settings/PoolSettings.json");
  const nlohmann::json poolTable = readJson("Table/ObjectPoolTable.json");
  const nlohmann::json gameSettings = readJson("Settings/GameSettings.json");
  // A multiset keeps duplicates, so a name pooled twice has a count of 2 and can be detected.
  std::multiset<std::string> pools;
  // The pool settings store resource paths while the ObjectPool table stores bare file names.
  // Paths are reduced to their last part so that both sources compare by the same name.
  for (const auto& pool : poolSettings["gamePools"]) pools.insert(fileName(pool["resPath"].get<std::string>()));
  for (const auto& row : poolTable) pools.insert(row["fileName"].get<std::string>());
  // Walking a set made from the multiset visits each name once, so a duplicate is reported a
  // single time.
  for (const std::string& name : std::set<std::string>(pools.begin(), pools.end())) {
    EXPECT_EQ(pools.count(name), 1u) << "pool " << name << " is created more than once";
  }

  struct Column {
    const char* table;
    const char* column;
  };
  // The table name is completed to a file name below: "Manager" is read from
  // "Table/ManagerTable.json". A new column that names a model has to be added to this list to be
  // checked.
  for (const Column& c : {Column{"FishingSpot", "shipModelName"}, Column{"Delivery", "catModelName"},
                          Column{"Delivery", "cartModelName"}, Column{"Manager", "modelName"}}) {
    const nlohmann::json rows = readJson(std::string("Table/") + c.table + "Table.json");
    for (const auto& row : rows) {
      EXPECT_TRUE(pools.count(row[c.column].get<std::string>()))
          << c.table << " row " << row["id"] << " column " << c.column << ": no pool " << row[c.column];
    }
  }
  // These models are stored as paths too, so they are shortened in the same way as the pool paths
  // before the lookup.
  for (const auto& [level, path] : gameSettings["m_anglerModel"]["models"].items()) {
    EXPECT_TRUE(pools.count(fileName(path.get<std::string>()))) << "angler level " << level << ": no pool " << path;
  }
}

}  // namespace
