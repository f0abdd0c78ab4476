/*
 * Builds the game's pools from two sources and checks the result: a settings file under a
 * temporary assets root, and a function that supplies further table pools. SetUp writes the file
 * and switches the root before the test asks for the manager, and initialize then has both sources
 * at hand. The root and the table function are static state, so TearDown puts them back for the
 * tests that follow.
 */
#include "framework/data/GamePoolManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "tests/framework/data/PoolFixture.h"
#include "tests/support/TempDir.h"

namespace {

using pool_fixture::Pooled;

class GamePoolManagerTest : public pool_fixture::PoolTest {
 protected:
  void SetUp() override {
    PoolTest::SetUp();
    previousRoot = engine::Resources::assetsRoot();
    // An ofstream does not create folders, so the folder has to be there before the file is
    // opened.
    std::filesystem::create_directories(folder.path() / "Settings");
    // "Other/Ship" has the file name of the first pool.
    std::ofstream(folder.path() / "Settings" / "PoolSettings.json") << R"({
      "$type": "PoolSettings",
      "gamePools": [
        {"resPath": "Test/Model/Ship", "initCount": 2, "maxCount": -1, "isUI": false, "poolObject": null},
        {"resPath": "Test/Other/Ship", "initCount": 1, "maxCount": -1, "isUI": false},
        {"resPath": "Test/UI/Label", "initCount": 1, "maxCount": 4, "isUI": true}
      ]})";
    // The stream above is a temporary, so the file is flushed and closed by the time the root
    // points at it.
    engine::Resources::setAssetsRoot(folder.path());
  }
  void TearDown() override {
    Tamlib::GamePoolManager::setTablePools(nullptr);
    engine::Resources::setAssetsRoot(previousRoot);
    PoolTest::TearDown();
  }

  testing_support::TempDir folder;
  std::filesystem::path previousRoot;
};

TEST_F(GamePoolManagerTest, CreatesTheSettingsPoolsThenTheTablePoolsAndLogsADuplicateName) {
  Tamlib::GamePoolManager::setTablePools([] {
    return std::vector<PoolSettings::Pool>{{"Test/Model/Cart", 3, 3, false}, {"Test/Model/Ship", 1, -1, false},
                                           {"Test/Model/Car", 0, -1, false}};
  });
  engine::LogCapture log;
  Tamlib::GamePoolManager* manager = Tamlib::GamePoolManager::instance();
  manager->initialize();

  // Both "Test/Other/Ship" from the file and "Test/Model/Ship" from the table shorten to "Ship",
  // which the first pool already holds.
  EXPECT_EQ(log.count(engine::LogType::Error, "Ship"), 2u);
  EXPECT_TRUE(log.contains(engine::LogType::Error, "Test/Other/Ship"));
  // The first pool of the name stays, untouched; the later ones are all created.
  EXPECT_EQ(manager->getPool("Ship")->gameObject()->name(), "Test/Model/Ship");
  // The later two Ship entries ask for 1 copy, so a 2 here shows the first pool was kept.
  EXPECT_EQ(manager->getPool("Ship")->getParkedCount(), 2);
  EXPECT_EQ(manager->getPool("Label")->getParkedCount(), 1);
  EXPECT_EQ(manager->getPool("Cart")->getParkedCount(), 3);
  EXPECT_TRUE(manager->existPool("Car"));
  // Six entries less the two duplicates leave Ship, Label, Cart and Car.
  EXPECT_EQ(manager->transform()->childCount(), 4);
  EXPECT_NE(manager->pop<Pooled>("Label"), nullptr);
  // Car starts with no copies, so this pop has to make them.
  EXPECT_NE(manager->pop<Pooled>("Car"), nullptr);
}

}  // namespace
