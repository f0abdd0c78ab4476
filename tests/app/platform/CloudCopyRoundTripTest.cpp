#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/platform/GameSocialManager.h"
#include "engine/assets/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/services/social/SavedGames.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/field/StallDB.h"
#include "game/data/records/player/UserDB.h"
#include "tests/app/platform/PlatformFixture.h"
#include "tests/support/TempDir.h"

namespace platform_test {
namespace {

using Bytes = std::vector<std::uint8_t>;
using engine::SavedGames;

// The cloud copy between two data folders (two devices) that share one saved-games storage:
// the blob of the records goes up unchanged and comes back to be applied all or nothing.
// The scene-level path (the settings window's load and the Cloud reload into "Play") is the
// app shell's; here the blob is applied with GameDatabaseManager::setCloudData, as that
// reload does.
class CloudCopyRoundTripTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    SavedGames::setStorageFolder(m_storage.path());
    SavedGames::setAccount(engine::SavedGamesAccount{"A1", "Player", ""});
    GameSocialManager::instance()->initialize();
  }
  void TearDown() override {
    SavedGames::setStorageFolder(std::nullopt);
    PlatformTest::TearDown();
  }

  eSocialResult upload(Bytes blob) {
    std::optional<eSocialResult> answer;
    GameSocialManager::instance()->saveData([&answer](eSocialResult result) { answer = result; }, std::move(blob));
    frames(6);
    return answer.value_or(eSocialResult::NotLogin);
  }
  Bytes download() {
    std::optional<Bytes> bytes;
    GameSocialManager::instance()->loadData([&bytes](eSocialResult result, Bytes blob) {
      EXPECT_EQ(result, eSocialResult::Success);
      bytes = std::move(blob);
    });
    frames(6);
    return bytes.value_or(Bytes{});
  }
  // The second device: its own data folder with the records of a fresh install.
  void moveToSecondDevice() {
    engine::DataFolder::setPath(m_secondDevice.path());
    restart().loadOrCreate();
    manager().saveAll();
  }

  // Every save file of the second device by name.
  std::map<std::string, std::string> secondDeviceFiles() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(m_secondDevice.path())) {
      std::string name = entry.path().filename().string();
      if (!name.ends_with("DB.sav")) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      files[name] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
  }

  testing_support::TempDir m_storage;
  testing_support::TempDir m_secondDevice;
};

TEST_F(CloudCopyRoundTripTest, ABlobSavedOnOneDeviceGivesTheSameRecordsOnAnother) {
  db<CorePlayDB>(eDB::CorePlay).getPlayData()->increaseGold(BigInteger(123456789));
  db<UserDB>(eDB::User).increaseGem(42);
  db<StallDB>(eDB::Stall).add(301);
  std::optional<Bytes> blob = manager().getCloudData();
  ASSERT_TRUE(blob);
  std::map<std::string, std::string> firstDevice = recordJson();
  ASSERT_EQ(upload(*blob), eSocialResult::Success);

  moveToSecondDevice();
  ASSERT_NE(recordJson(), firstDevice);
  Bytes downloaded = download();
  EXPECT_EQ(downloaded, *blob);  // opaque: the bytes come back as they went up
  ASSERT_TRUE(manager().setCloudData(downloaded));
  EXPECT_EQ(recordJson(), firstDevice);
  restart().loadOrCreate();  // and the files hold them
  EXPECT_EQ(recordJson(), firstDevice);
}

TEST_F(CloudCopyRoundTripTest, ATamperedBlobChangesNothing) {
  db<UserDB>(eDB::User).increaseGem(42);
  std::optional<Bytes> blob = manager().getCloudData();
  ASSERT_TRUE(blob);
  (*blob)[blob->size() / 2] ^= 0x01;
  ASSERT_EQ(upload(*blob), eSocialResult::Success);

  moveToSecondDevice();
  std::map<std::string, std::string> records = recordJson();
  std::map<std::string, std::string> files = secondDeviceFiles();
  ASSERT_EQ(files.size(), 18u);
  engine::LogCapture log;
  EXPECT_FALSE(manager().setCloudData(download()));
  EXPECT_EQ(recordJson(), records);
  EXPECT_EQ(secondDeviceFiles(), files);
  EXPECT_GT(log.count(engine::LogType::Error) + log.count(engine::LogType::Warning), 0u);
}

}  // namespace
}  // namespace platform_test
