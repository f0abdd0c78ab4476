/*
 * Checks the source tree and the shipped settings as files, without running the app: no source
 * outside the debug folder may include a debug header, and the debug switches must be stored as
 * off.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/base/Json.h"
#include "tests/support/TempDir.h"

namespace {

std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Scenes and templates are built in code, so a debug behaviour can reach one only through
// an include of its header.
TEST(ShippedDebug, NoGameSourceReachesTheDebugBehaviours) {
  // The source root is found as two levels above the fixtures folder, so moving that folder means
  // changing this line.
  const std::filesystem::path root = testing_support::fixturesDir().parent_path().parent_path();
  int scanned = 0;
  for (const char* folder : {"engine", "framework", "game", "app"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      const std::filesystem::path& file = entry.path();
      if (!entry.is_regular_file() || (file.extension() != ".h" && file.extension() != ".cpp")) continue;
      if (file.parent_path() == root / "app" / "debug") continue;
      ++scanned;
      EXPECT_EQ(readText(file).find("#include \"app/debug/"), std::string::npos) << file;
    }
  }
  // A scan that met hardly any files would find no include and pass, so a minimum number of
  // sources is required.
  EXPECT_GT(scanned, 100);
}

TEST(ShippedDebug, TheShippedDebugSettingsAreOff) {
  engine::json::Value settings = engine::json::parse(
      readText(engine::Resources::builtInAssetsRoot() / "Settings" / "DebugSettings.json"));
  for (const char* flag : {"m_isDebugMode", "m_showGameGUI", "m_skipCartoon", "m_skipTutorial", "m_skipAttendance"}) {
    SCOPED_TRACE(flag);
    // A flag missing from the settings ends the test here, before its value is looked up.
    ASSERT_TRUE(settings.contains(flag));
    EXPECT_EQ(settings[flag], false);
  }
}

}  // namespace
