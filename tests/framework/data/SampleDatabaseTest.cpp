/*
 * Runs the sample database and its example scene against real files in a temporary data folder.
 * The usual order is initialize with a mode, key and IV, then loadOrCreate, and after that saving
 * to files or exchanging all records as one encrypted blob. The tests hold the same key and IV as
 * the manager, so they can decode what it wrote and build blobs of their own.
 */
#include "framework/data/Sample/SampleDatabaseManager.h"
#include "framework/data/Sample/SampleDatabaseScene.h"

#include <gtest/gtest.h>

#include "engine/assets/DataFolder.h"
#include "engine/assets/Files.h"
#include "engine/base/Base64.h"
#include "engine/base/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "framework/core/codec/AES.h"
#include "tests/support/TempDir.h"

namespace {

using Tamlib::Database::Sample::eDB;
using Tamlib::Database::Sample::SampleDatabaseManager;
using Tamlib::Database::Sample::SamplePlayDB;
using Tamlib::Database::Sample::SampleSettingDB;

class SampleDatabaseTest : public testing::Test {
 protected:
  void SetUp() override { engine::DataFolder::setPath(dir.path()); }
  // Clearing the override keeps later code from using the temporary folder after it is gone.
  void TearDown() override { engine::DataFolder::setPath(std::nullopt); }

  engine::RuntimeScope runtime;
  testing_support::TempDir dir;
  // AES takes a 32-byte key for its 256-bit form and a 16-byte IV, one block. Both are passed
  // around as base64 text.
  std::string key = engine::base64Encode(std::string(32, '\x11'));
  std::string iv = engine::base64Encode(std::string(16, '\x22'));
};

TEST_F(SampleDatabaseTest, TheManagerIsASceneSingletonOverTheRecordStore) {
  SampleDatabaseManager* manager = SampleDatabaseManager::instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(SampleDatabaseManager::instance(), manager);
  manager->initialize(SampleDatabaseManager::eMode::File, key, iv);
  EXPECT_TRUE(manager->isFilesEmpty());
  EXPECT_EQ(manager->getDBName(eDB::SampleSetting), "SampleSetting");
  // The number 5 names no record, and the answer is an empty optional, not an exception.
  EXPECT_EQ(manager->getDBName(static_cast<eDB>(5)), std::nullopt);

  manager->loadOrCreate();
  manager->saveAll();
  EXPECT_FALSE(manager->isFilesEmpty());
  // The file is named after the record's class, while getDB looks the record up as "SamplePlay".
  EXPECT_TRUE(engine::Files::exists(dir.path() / "SamplePlayDB.sav"));
  EXPECT_NE(manager->getDB<SamplePlayDB>("SamplePlay"), nullptr);
  // A right name with the wrong class gives null, not a pointer of the wrong type.
  EXPECT_EQ(manager->getDB<SampleSettingDB>("SamplePlay"), nullptr);
}

TEST_F(SampleDatabaseTest, TheCloudCopyNamesEachRecordsClassAndComesBack) {
  SampleDatabaseManager* manager = SampleDatabaseManager::instance();
  manager->initialize(SampleDatabaseManager::eMode::File, key, iv);
  manager->loadOrCreate();
  std::vector<unsigned char> blob = manager->getCloudData();
  // Decode and Encode take the IV before the key, the reverse of initialize. Both are strings, so
  // the compiler does not notice a swap.
  std::string json = Tamlib::AES::Decode(std::string(blob.begin(), blob.end()), iv, key);
  // The whole text is compared because class names, fields and their order are part of the stored
  // format.
  EXPECT_EQ(json,
            R"({"datas":{"SamplePlay":{"$type":"Tamlib.Database.Sample.SamplePlayDB, Harbour","dbName":"SamplePlay"},)"
            R"("SampleSetting":{"$type":"Tamlib.Database.Sample.SampleSettingDB, Harbour","dbName":"SampleSetting"}}})");

  const SamplePlayDB* before = manager->getDB<SamplePlayDB>("SamplePlay");
  manager->setCloudData(blob);
  // The old pointer is compared but not followed: setCloudData replaces the records, so pointers
  // from getDB must be fetched again.
  EXPECT_NE(manager->getDB<SamplePlayDB>("SamplePlay"), before) << "replaced from the blob";
  EXPECT_TRUE(engine::Files::exists(dir.path() / "SampleSettingDB.sav"));

  const SamplePlayDB* kept = manager->getDB<SamplePlayDB>("SamplePlay");
  // The content is the same and just the key differs, so the failure comes from the key alone.
  std::string foreign = Tamlib::AES::Encode(json, iv, engine::base64Encode(std::string(32, '\x33')));
  engine::LogCapture log;
  EXPECT_THROW(manager->setCloudData(std::vector<unsigned char>(foreign.begin(), foreign.end())), std::runtime_error);
  // The blob has to be decoded before any record is replaced, otherwise a failure would lose the
  // current data.
  EXPECT_EQ(manager->getDB<SamplePlayDB>("SamplePlay"), kept) << "a foreign blob changes nothing";
}

TEST_F(SampleDatabaseTest, TheSceneStartsTheExampleFromACleanSlate) {
  // This is plain text, not an encrypted record, so reading it as a save could not succeed.
  ASSERT_TRUE(engine::Files::writeAtomically(dir.path() / "SamplePlayDB.sav", "left over"));
  engine::GameObject* object = engine::GameObject::create("SampleDatabaseScene");
  auto* scene = object->addComponent<Tamlib::Database::Sample::SampleDatabaseScene>();
  // Key and IV are set before the first step, because the scene runs its example during that step.
  scene->cryptKey = key;
  scene->cryptIV = iv;
  engine::LogCapture log;
  engine::Runtime::step(1.0f / 32);
  EXPECT_EQ(log.count(engine::LogType::Error), 0u) << log.text();
  EXPECT_FALSE(engine::Files::exists(dir.path() / "SamplePlayDB.sav.bad")) << "the old file was removed, not read";
  // The path now holds a new save that decodes with the scene's key, so the example wrote its own
  // file after clearing the old one.
  EXPECT_NE(Tamlib::AES::Decode(*engine::Files::readAll(dir.path() / "SamplePlayDB.sav"), iv, key), "");
}

}  // namespace
