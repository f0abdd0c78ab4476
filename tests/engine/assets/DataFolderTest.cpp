/*
 * Checks where the data folder is placed and what happens to leftover temporary files when it is
 * set up. The path comes from process-wide settings, a pinned option and three environment
 * variables, so the tests set them, ask for path() and put them back.
 */
#include "engine/assets/DataFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/support/TempDir.h"

namespace {

// Sets or clears an environment variable for the life of the object.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, std::optional<std::string> value) : m_name(name) {
    // The old value is copied into a string, because the pointer from getenv may not survive the
    // setenv below.
    if (const char* old = std::getenv(name)) m_old = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  // A variable that was unset before is removed again, not left as an empty string.
  ~ScopedEnvironment() {
    if (m_old) {
      ::setenv(m_name, m_old->c_str(), 1);
    } else {
      ::unsetenv(m_name);
    }
  }

 private:
  // Just the pointer is kept, so the name must outlive the object, as the literals used here do.
  const char* m_name;
  std::optional<std::string> m_old;
};

TEST(DataFolder, ResolvesOptionThenEnvironmentThenXdgThenHome) {
  testing_support::TempDir dir;
  const std::string root = dir.path().string();
  struct Case {
    std::optional<std::string> pinned, harbour, xdg, home;
    std::string expected;
  };
  // Each row drops the source that won before it. In the third the harbour variable is empty
  // rather than unset and is passed over all the same. The two explicit folders are used as they
  // are, while the other two get a subfolder added.
  const std::vector<Case> cases = {
      {root + "/opt", root + "/env", root + "/xdg", root + "/home", root + "/opt"},
      {std::nullopt, root + "/env", root + "/xdg", root + "/home", root + "/env"},
      {std::nullopt, "", root + "/xdg", root + "/home", root + "/xdg/harbour"},
      {std::nullopt, std::nullopt, std::nullopt, root + "/home", root + "/home/.local/share/harbour"},
  };
  for (const Case& c : cases) {
    ScopedEnvironment harbour("HARBOUR_DATA_DIR", c.harbour);
    ScopedEnvironment xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnvironment home("HOME", c.home);
    engine::DataFolder::setPath(c.pinned ? std::optional<std::filesystem::path>(*c.pinned) : std::nullopt);
    EXPECT_EQ(engine::DataFolder::path(), c.expected);
    EXPECT_TRUE(std::filesystem::is_directory(c.expected)) << "created on first use";
    EXPECT_EQ(engine::DataFolder::file("UserDB.sav"), std::filesystem::path(c.expected) / "UserDB.sav");
  }
  // The pin is global, so it is cleared for later tests.
  engine::DataFolder::setPath(std::nullopt);
}

}  // namespace

namespace {

TEST(DataFolder, SettingUpTheFolderSweepsTemporaryFilesOfInterruptedSaves) {
  testing_support::TempDir dir;
  std::ofstream(dir.path() / "UserDB.sav.tmp.77.3") << "half a save";
  std::ofstream(dir.path() / "UserDB.sav") << "the save";
  // Dates the leftover two hours back, so this test covers an old temporary file and says nothing
  // about a fresh one.
  std::filesystem::last_write_time(dir.path() / "UserDB.sav.tmp.77.3",
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
  engine::LogCapture log;
  engine::DataFolder::setPath(dir.path());
  EXPECT_EQ(engine::DataFolder::path(), dir.path());
  engine::DataFolder::setPath(std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "UserDB.sav.tmp.77.3"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "UserDB.sav"));
  // The count of 1 confirms that the real save next to it was not swept.
  EXPECT_TRUE(log.contains(engine::LogType::Warning, "Removed 1 temporary file(s)")) << log.text();
}

}  // namespace
