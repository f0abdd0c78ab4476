#include "engine/assets/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/DataFolder.h"
#include "engine/assets/Files.h"
#include "engine/base/Log.h"
#include "tests/support/TempDir.h"

namespace {

class PlayerPrefsTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::DataFolder::setPath(dir.path());
    engine::PlayerPrefs::reload();
  }
  void TearDown() override {
    engine::DataFolder::setPath(std::nullopt);
    engine::PlayerPrefs::reload();
  }
  std::filesystem::path file() const { return dir.path() / "PlayerPrefs.json"; }
  testing_support::TempDir dir;
};

TEST_F(PlayerPrefsTest, ValuesSurviveSaveAndReload) {
  engine::PlayerPrefs::setString("Language", "Korean");
  engine::PlayerPrefs::setInt("1.0.3", 2);
  engine::PlayerPrefs::setFloat("volume", 0.25f);
  engine::PlayerPrefs::setInt("gone", 1);
  engine::PlayerPrefs::deleteKey("gone");
  ASSERT_TRUE(engine::PlayerPrefs::save());

  engine::PlayerPrefs::reload();
  EXPECT_EQ(engine::PlayerPrefs::getString("Language"), "Korean");
  EXPECT_EQ(engine::PlayerPrefs::getInt("1.0.3"), 2);
  EXPECT_EQ(engine::PlayerPrefs::getFloat("volume"), 0.25f);
  EXPECT_FALSE(engine::PlayerPrefs::hasKey("gone"));
  EXPECT_EQ(engine::PlayerPrefs::getInt("Language", 7), 7) << "a value of another kind gives the default";
  EXPECT_EQ(engine::PlayerPrefs::getString("missing", "fallback"), "fallback");
}

TEST_F(PlayerPrefsTest, ABrokenFileIsKeptAsideOnceAndTheStoreStartsEmpty) {
  std::ofstream(file()) << "{\"Language\": ";
  {
    engine::LogCapture log;
    EXPECT_FALSE(engine::PlayerPrefs::hasKey("Language"));
    EXPECT_TRUE(log.contains(engine::LogType::Error, file().string())) << log.text();
  }
  std::filesystem::path aside = file();
  aside += ".bad";
  EXPECT_EQ(engine::Files::readAll(aside), "{\"Language\": ");

  engine::PlayerPrefs::setString("Language", "English");
  ASSERT_TRUE(engine::PlayerPrefs::save());
  std::ofstream(file()) << "[]";
  engine::PlayerPrefs::reload();
  engine::LogCapture log;
  EXPECT_FALSE(engine::PlayerPrefs::hasKey("Language"));
  EXPECT_EQ(engine::Files::readAll(aside), "{\"Language\": ") << "an existing .bad copy is kept";
}

}  // namespace
