/*
 * Checks the parser for the player's script language, which turns text into a list of commands or
 * a single error. Each command keeps its line number, and a tap or hold aims at either a point or
 * a named button. The tests cover every command's arguments, the wording of the errors, the
 * optional duration of a drag and a script that cannot be opened.
 */
#include "app/player/HarbourScript.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/DateTime.h"

namespace {

using Kind = HarbourScript::Command::Kind;

TEST(HarbourScriptTest, EveryCommandReadsWithItsLineAndArguments) {
  const HarbourScript script = HarbourScript::parse(
      "# a comment, then a blank line\n"
      "\n"
      "clock 2024-03-10 12:00\n"
      "tap 540 960\n"
      "  tap MainShopButton  \r\n"
      "hold 10.5 20 2.5\n"
      "hold MainQuickUpgradeButton 3\n"
      "back\n"
      "wait 0.25\n"
      "fast-forward 30\n"
      "background\n"
      "foreground\n"
      "quit");
  ASSERT_EQ(script.error, "");
  // Fatal on a wrong count, because the checks below index up to c[10].
  ASSERT_EQ(script.commands.size(), 11u);
  const auto& c = script.commands;
  EXPECT_EQ(c[0].kind, Kind::Clock);
  EXPECT_EQ(c[0].line, 3);
  EXPECT_EQ(c[0].ticks, engine::DateTime(2024, 3, 10, 12, 0, 0).ticks());
  EXPECT_EQ(c[1].kind, Kind::Tap);
  EXPECT_EQ(c[1].point, engine::Vector2(540.0f, 960.0f));
  EXPECT_EQ(c[1].button, "");
  // The leading spaces, trailing spaces and carriage return around this command are not part of
  // the name.
  EXPECT_EQ(c[2].button, "MainShopButton");
  EXPECT_EQ(c[2].line, 5);
  EXPECT_EQ(c[3].kind, Kind::Hold);
  EXPECT_EQ(c[3].point, engine::Vector2(10.5f, 20.0f));
  EXPECT_EQ(c[3].seconds, 2.5);
  EXPECT_EQ(c[4].button, "MainQuickUpgradeButton");
  EXPECT_EQ(c[4].seconds, 3.0);
  EXPECT_EQ(c[5].kind, Kind::Back);
  EXPECT_EQ(c[6].kind, Kind::Wait);
  EXPECT_EQ(c[6].seconds, 0.25);
  EXPECT_EQ(c[7].kind, Kind::FastForward);
  // 30 minutes times 60 gives 1800, so seconds has one unit for every command.
  EXPECT_EQ(c[7].seconds, 1800.0) << "minutes, in seconds";
  EXPECT_EQ(c[8].kind, Kind::Background);
  EXPECT_EQ(c[9].kind, Kind::Foreground);
  EXPECT_EQ(c[10].kind, Kind::Quit);
  // The last line has no newline after it and must still be read.
  EXPECT_EQ(c[10].line, 13);
}

TEST(HarbourScriptTest, ALineThatCannotBeReadStopsWithItsNumberAndReason) {
  struct Case {
    const char* name;
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"unknown", "wait 1\njump\n", "line 2: unknown command 'jump'"},
      {"tap one number", "tap 10", "line 1: 'tap' takes a button name or a point (x y)"},
      {"tap three words", "tap 1 2 3", "line 1: 'tap' takes a button name or a point (x y)"},
      {"negative point", "tap -1 5", "line 1: the point must be two numbers of 0 or more, not '-1 5'"},
      {"point not numbers", "tap a b", "line 1: the point must be two numbers of 0 or more, not 'a b'"},
      {"hold without seconds", "hold MainShopButton",
       "line 1: 'hold' takes a button name or a point (x y) and then seconds"},
      {"hold zero seconds", "\n\nhold 1 2 0", "line 3: the seconds held must be a number above 0, not '0'"},
      {"wait not a number", "wait soon", "line 1: the seconds must be a number above 0, not 'soon'"},
      {"wait two numbers", "wait 1 2", "line 1: 'wait' takes one number"},
      {"fast-forward negative", "fast-forward -5", "line 1: the minutes must be a number above 0, not '-5'"},
      {"back with an argument", "back twice", "line 1: 'back' takes nothing after it"},
      {"clock not a time", "clock tomorrow", "line 1: 'clock' takes a local date and time (2024-03-10 12:00): "},
      {"drag one point", "drag 1 2", "line 1: 'drag' takes two points (x1 y1 x2 y2) and then, if wanted, seconds"},
      {"drag negative point", "drag 1 2 -3 4", "line 1: the points must be four numbers of 0 or more, not '-3'"},
      {"drag zero seconds", "drag 1 2 3 4 0", "line 1: the seconds of the drag must be a number above 0, not '0'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HarbourScript script = HarbourScript::parse(c.text);
    // Only the beginning is compared, since the message for a bad clock goes on with a reason
    // after the colon.
    EXPECT_TRUE(script.error.starts_with(c.error)) << script.error;
    EXPECT_TRUE(script.commands.empty());
  }
}

TEST(HarbourScriptTest, DragReadsItsTwoPointsAndItsSeconds) {
  struct Case {
    const char* text;
    double seconds;
  };
  // Without a fifth number a drag lasts 0.25 seconds; with one, that number is used.
  const Case cases[] = {{"drag 540 400 540 1500", 0.25}, {"drag 540 400 540 1500 1.5", 1.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const HarbourScript script = HarbourScript::parse(c.text);
    ASSERT_EQ(script.error, "");
    ASSERT_EQ(script.commands.size(), 1u);
    EXPECT_EQ(script.commands[0].kind, Kind::Drag);
    EXPECT_EQ(script.commands[0].point, engine::Vector2(540.0f, 400.0f));
    EXPECT_EQ(script.commands[0].to, engine::Vector2(540.0f, 1500.0f));
    EXPECT_DOUBLE_EQ(script.commands[0].seconds, c.seconds);
  }
}

// The error names the path and has no line number, as no line was read.
TEST(HarbourScriptTest, AMissingFileIsNamed) {
  const HarbourScript script = HarbourScript::load("/nonexistent/play.txt");
  EXPECT_EQ(script.error, "cannot read the script /nonexistent/play.txt");
}

}  // namespace
