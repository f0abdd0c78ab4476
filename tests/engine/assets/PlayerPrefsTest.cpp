/*
 * Runs the static PlayerPrefs store against a PlayerPrefs.json in a temporary data folder. The
 * store reads its file on first use after reload(), not during it, so tests can place or damage
 * the file in between. Reloading also drops values held only in memory, which is how the tests
 * prove that something reached the disk. The last test drives saving through the engine's pause
 * and shutdown instead of calling save().
 */
#include "engine/assets/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/DataFolder.h"
#include "engine/assets/Files.h"
#include "engine/base/Log.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "tests/engine/assets/FaultyFileSystem.h"
#include "tests/support/TempDir.h"

namespace {

// The store and the data folder path are shared by the whole process, so each test must start and
// end with a reload.
class PlayerPrefsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The path has to be set before the reload; the next access then looks in this test's folder
    // and finds no values of an earlier test.
    engine::DataFolder::setPath(dir.path());
    engine::PlayerPrefs::reload();
  }
  void TearDown() override {
    // Runs while the temporary folder still exists, as members are destroyed after TearDown. No
    // later code is left pointing at a deleted folder.
    engine::DataFolder::setPath(std::nullopt);
    engine::PlayerPrefs::reload();
  }
  std::filesystem::path file() const { return dir.path() / "PlayerPrefs.json"; }
  testing_support::TempDir dir;
};

TEST_F(PlayerPrefsTest, ValuesSurviveSaveAndReload) {
  engine::PlayerPrefs::setString("Language", "Korean");
  // The dots are plain characters of the key, not a path into nested objects.
  engine::PlayerPrefs::setInt("1.0.3", 2);
  // 0.25 is exact in binary, so comparing for equality after the trip through text is sound.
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
    // This first access reads the broken file, so the error is logged here and not in SetUp.
    EXPECT_FALSE(engine::PlayerPrefs::hasKey("Language"));
    EXPECT_TRUE(log.contains(engine::LogType::Error, file().string())) << log.text();
  }
  std::filesystem::path aside = file();
  aside += ".bad";
  EXPECT_EQ(engine::Files::readAll(aside), "{\"Language\": ");

  engine::PlayerPrefs::setString("Language", "English");
  ASSERT_TRUE(engine::PlayerPrefs::save());
  // Valid JSON but not an object, so it counts as broken too. The reload after it makes the store
  // read the file again.
  std::ofstream(file()) << "[]";
  engine::PlayerPrefs::reload();
  engine::LogCapture log;
  EXPECT_FALSE(engine::PlayerPrefs::hasKey("Language"));
  EXPECT_EQ(engine::Files::readAll(aside), "{\"Language\": ") << "an existing .bad copy is kept";
  aside += ".1";
  EXPECT_EQ(engine::Files::readAll(aside), "[]") << "the later one takes the next free name";
}

// Stored, such bytes would make every later save fail: they are refused at the door.
TEST_F(PlayerPrefsTest, TextThatIsNotUtf8IsRefusedAndSavingGoesOn) {
  engine::PlayerPrefs::setString("Language", "English");
  // The bytes are chosen at the borders: ED A0 80 would decode to U+D800, the first surrogate, and
  // F4 90 80 80 to U+110000, one past the last code point.
  struct Case {
    const char* name;
    std::string key;
    std::string value;
  } cases[] = {
      {"stray continuation byte", "Language", "\x80"},
      {"cut short", "Language", "Eng\xC3"},
      {"overlong slash", "Language", "\xC0\xAF"},
      {"surrogate", "Language", "\xED\xA0\x80"},
      {"beyond U+10FFFF", "Language", "\xF4\x90\x80\x80"},
      {"key", "Lang\xFF", "English"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    engine::PlayerPrefs::setString(c.key, c.value);
    EXPECT_TRUE(log.contains(engine::LogType::Error, "not UTF-8")) << log.text();
    // A refused call leaves the earlier value in place instead of clearing it.
    EXPECT_EQ(engine::PlayerPrefs::getString("Language"), "English");
    if (c.key != "Language") {
      EXPECT_FALSE(engine::PlayerPrefs::hasKey(c.key));
    }
    EXPECT_TRUE(engine::PlayerPrefs::save());
  }
  // The nearest valid neighbours must pass: ED 9F BF is U+D7FF, just below the surrogates, and F4
  // 8F BF BF is U+10FFFF, the last code point.
  engine::PlayerPrefs::setString("Language", "\xED\x9F\xBF \xF4\x8F\xBF\xBF Ünsal");
  EXPECT_TRUE(engine::PlayerPrefs::save());
  engine::PlayerPrefs::reload();
  EXPECT_EQ(engine::PlayerPrefs::getString("Language"), "\xED\x9F\xBF \xF4\x8F\xBF\xBF Ünsal");
}

TEST_F(PlayerPrefsTest, AFileThatCannotBeReadIsNotSavedOver) {
  engine::PlayerPrefs::setString("Language", "Korean");
  ASSERT_TRUE(engine::PlayerPrefs::save());
  const std::string stored = *engine::Files::readAll(file());
  // Forgets the values in memory, so that the next access has to read the file and meets the
  // fault.
  engine::PlayerPrefs::reload();
  {
    testing_support::FaultyFileSystem faulty(testing_support::FaultyFileSystem::Fault::Read);
    engine::ScopedFileSystem scope(faulty);
    engine::LogCapture log;
    EXPECT_FALSE(engine::PlayerPrefs::hasKey("Language"));
    EXPECT_EQ(faulty.calls, 2) << "tried once more";
    EXPECT_EQ(log.count(engine::LogType::Error, "not saved over it"), 1u) << log.text();
  }
  engine::PlayerPrefs::setString("Language", "English");
  // The file is readable again by now, but the store still remembers that its contents were never
  // seen. Saving stays refused until a reload, or "English" alone would replace everything stored.
  EXPECT_FALSE(engine::PlayerPrefs::save());
  EXPECT_EQ(engine::Files::readAll(file()), stored);
  engine::PlayerPrefs::reload();
  EXPECT_EQ(engine::PlayerPrefs::getString("Language"), "Korean") << "a later read succeeds";
  EXPECT_TRUE(engine::PlayerPrefs::save());
}

// As the engine does: the preferences reach their file when the app goes to the background
// and when it ends, not when it comes back, and preferences never read are not written.
TEST_F(PlayerPrefsTest, TheEngineWritesThemOnGoingToTheBackgroundAndAtTheEnd) {
  engine::RuntimeScope scope;
  // No preference has been touched since SetUp, so neither the pause nor the shutdown may create a
  // file.
  engine::Application::setPaused(true);
  engine::Application::setPaused(false);
  engine::Runtime::shutdown();
  EXPECT_FALSE(engine::Files::exists(file())) << "nothing was read, so nothing is written";

  engine::Runtime::reset();
  engine::PlayerPrefs::setInt("1.0.3", 1);
  engine::Application::setPaused(true);
  // Drops the value from memory, so the 1 below can only come from the file written by the pause.
  engine::PlayerPrefs::reload();
  EXPECT_EQ(engine::PlayerPrefs::getInt("1.0.3"), 1) << "written on going to the background";

  engine::PlayerPrefs::setInt("1.0.3", 2);
  engine::Application::setPaused(false);
  // No pause follows this change, which leaves the shutdown as the only step that can save the 3.
  engine::PlayerPrefs::setInt("1.0.3", 3);
  engine::Runtime::shutdown();
  engine::PlayerPrefs::reload();
  EXPECT_EQ(engine::PlayerPrefs::getInt("1.0.3"), 3) << "written at the end";
}

}  // namespace
