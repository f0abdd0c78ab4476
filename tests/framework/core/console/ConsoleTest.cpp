/*
 * Checks how Console filters, prefixes and routes messages to the engine log. The active flag,
 * level and prefix are static, so the tests set them directly and the fixture puts them back
 * afterwards. A message passes when the level setting is at least the writer's own level.
 */
#include "framework/core/console/Console.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"

namespace {

using engine::LogCapture;
using engine::LogType;
using Tamlib::Console;

class ConsoleTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Console::active = true;
    Console::level = INT_MAX;
    Console::prefix.clear();
  }
};

TEST_F(ConsoleTest, EachWriterWritesAtItsLevelToItsLog) {
  struct Case {
    void (*write)(const engine::FormatArg&);
    Console::eLevel level;
    LogType log;
  };
  const Case writers[] = {
      {&Console::trace, Console::eLevel::Trace, LogType::Log},   {&Console::debug, Console::eLevel::Debug, LogType::Log},
      {&Console::info, Console::eLevel::Info, LogType::Log},     {&Console::warning, Console::eLevel::Warn, LogType::Warning},
      {&Console::error, Console::eLevel::Error, LogType::Error}, {&Console::fatal, Console::eLevel::Fatal, LogType::Error},
  };
  for (const Case& writer : writers) {
    int level = static_cast<int>(writer.level);
    // Just below, exactly at and far above the writer's level, then 0, which silences all six
    // writers.
    for (int setting : {level - 1, level, INT_MAX, 0}) {
      Console::level = setting;
      LogCapture log;
      writer.write("line");
      bool expected = setting >= level;
      EXPECT_EQ(log.count(writer.log, "line"), expected ? 1u : 0u) << "writer level " << level << " at " << setting;
      // The total is checked too, so a line that also went to another log type would fail.
      EXPECT_EQ(log.entries().size(), expected ? 1u : 0u);
    }
  }
}

TEST_F(ConsoleTest, IsActiveComparesLevelsAndTheActiveFlag) {
  Console::level = 0;
  // Off passes even at setting 0, so only the active flag can block it, as the last check shows.
  EXPECT_TRUE(Console::isActive(Console::eLevel::Off));
  EXPECT_FALSE(Console::isActive(Console::eLevel::Fatal));
  Console::level = 300;
  EXPECT_TRUE(Console::isActive(Console::eLevel::Warn));
  EXPECT_FALSE(Console::isActive(Console::eLevel::Info));
  Console::active = false;
  EXPECT_FALSE(Console::isActive(Console::eLevel::Off));
}

TEST_F(ConsoleTest, PrefixGoesBeforeTheMessageAndThroughTheFormatter) {
  // The placeholder sits in the prefix on purpose: without arguments {0} stays as written, with
  // them it becomes 7, so prefix and message share one argument list.
  Console::prefix = "[H{0}] ";
  LogCapture log;
  Console::info("plain");
  const engine::FormatArg args[] = {7, "dock"};
  Console::info("value {1}", args);
  Console::info(engine::FormatArg());  // a missing message writes the prefix alone
  ASSERT_EQ(log.entries().size(), 3u);
  EXPECT_EQ(log.entries()[0].message, "[H{0}] plain");
  EXPECT_EQ(log.entries()[1].message, "[H7] value dock");
  EXPECT_EQ(log.entries()[2].message, "[H{0}] ");
}

TEST_F(ConsoleTest, ExceptionsIgnoreTheLevelButNotTheActiveFlag) {
  // Level 0 blocks even Fatal, yet the exception must still be logged.
  Console::level = 0;
  LogCapture log;
  Console::exception(std::runtime_error("boom"));
  EXPECT_TRUE(log.contains(LogType::Exception, "boom"));
  Console::active = false;
  // Drops the first "boom", so the final check sees only what is written while inactive. The
  // parentheses around Console::assert keep a macro named assert from expanding there.
  log.clear();
  Console::exception(std::runtime_error("boom"));
  (Console::assert)(false);
  EXPECT_TRUE(log.entries().empty());
}

}  // namespace
