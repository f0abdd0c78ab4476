/*
 * Plays scripts inside the test process, on an app driven by a manual clock, and checks the
 * returned error, the save files and the status line. The play() helper takes a script from
 * parsing to the app's quit in a folder of the caller's choice. The status line test instead
 * starts the app, plays one command at a time and quits by itself, so that it can look at the
 * screen between commands.
 */
#include "app/player/ScriptPlayer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "app/player/HarbourScript.h"
#include "app/player/StatusLine.h"
#include "app/startup/HarbourApp.h"
#include "engine/assets/DataFolder.h"
#include "tests/app/AppFixture.h"
#include "tests/app/player/PlayScripts.h"

namespace app_test {
namespace {

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every save file of a data folder, byte for byte.
std::map<std::string, std::string> saveFiles(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with("DB.sav")) files[name] = readFile(entry.path());
  }
  return files;
}

// The first start's play from its own clock, then an hour away and back.
const std::string Play = std::string("clock 2024-03-10 12:00\n") +
                         std::string(FirstPlay).substr(0, std::string(FirstPlay).rfind("quit")) +
                         "background\nwait 3600\nforeground\nwait 1\nquit\n";

class ScriptPlayerTest : public AppTest {
 protected:
  // Plays the script on a fresh app in `folder`; its error, if any.
  std::string play(const std::filesystem::path& folder, const std::string& text) {
    // The data folder is a process-wide setting, so each run sets its own before its app exists.
    engine::DataFolder::setPath(folder);
    // A new clock for each call keeps time from carrying over between runs. It is declared before
    // the app, which holds its address, and so outlives it.
    engine::ManualClockSource scriptClock;
    HarbourApp app(HarbourApp::Options{std::nullopt, &scriptClock, nullptr, nullptr});
    ScriptPlayer player(app, scriptClock, ScriptPlayer::Options{});
    const HarbourScript script = HarbourScript::parse(text);
    // ASSERT_EQ would not compile here, because it returns without a value and this method returns
    // a string.
    EXPECT_EQ(script.error, "");
    std::string error = player.run(script);
    // This holds for a script that fails too: the one with the missing button has no quit command,
    // yet the app must have quit.
    EXPECT_TRUE(app.hasQuit());
    return error;
  }
};

TEST_F(ScriptPlayerTest, TheSameScriptGivesByteIdenticalRecords) {
  testing_support::TempDir first;
  testing_support::TempDir second;
  EXPECT_EQ(play(first.path(), Play), "");
  EXPECT_EQ(play(second.path(), Play), "");
  const std::map<std::string, std::string> records = saveFiles(first.path());
  EXPECT_EQ(records.size(), 18u);
  EXPECT_TRUE(records == saveFiles(second.path())) << "a record differs between the two runs";
}

TEST_F(ScriptPlayerTest, ACommandThatCannotBeCarriedOutStopsTheScriptWithItsLineAndTheRecordsAreSaved) {
  EXPECT_EQ(play(m_dataDir.path(), "wait 25\n\ntap NoSuchButton\nwait 60\n"),
            "line 3: no active button named 'NoSuchButton'");
  EXPECT_EQ(saveFiles(m_dataDir.path()).size(), 18u);
  EXPECT_EQ(log->count(engine::LogType::Log, "Harbour: stopped"), 1u);
}

TEST_F(ScriptPlayerTest, TapsAndTheBackKeyReachTheWindowsAndTheStatusLineShowsThem) {
  engine::ManualClockSource scriptClock(kNoonTicks);
  HarbourApp app(HarbourApp::Options{std::nullopt, &scriptClock, nullptr, nullptr});
  ScriptPlayer player(app, scriptClock, ScriptPlayer::Options{});
  EXPECT_EQ(StatusLine::text(), "starting");
  app.start();
  auto run = [&player](const char* line) {
    const HarbourScript script = HarbourScript::parse(line);
    EXPECT_EQ(script.error, "");
    // An unread line gives no command, and front() on an empty list is undefined. "unread" then
    // fails the caller's comparison with the empty string.
    return script.commands.empty() ? std::string("unread") : player.play(script.commands.front());
  };
  // Long enough for the first run's opening to end and leave the main window alone on the screen.
  EXPECT_EQ(run("wait 27"), "");
  EXPECT_EQ(StatusLine::text(), "gold 500  hearts 0  gems 0  profit/min 0  windows UIMainWindow");
  EXPECT_EQ(run("back"), "");
  EXPECT_EQ(run("wait 1"), "");
  EXPECT_NE(StatusLine::text().find("windows UIMainWindow > UIMsgWindow"), std::string::npos)
      << StatusLine::text();
  EXPECT_EQ(run("tap MsgCancelButton"), "");
  EXPECT_EQ(run("wait 1"), "");
  // Checking the end of the line shows that the message window is gone, since an open one is
  // listed after the main window.
  EXPECT_TRUE(StatusLine::text().ends_with("windows UIMainWindow")) << StatusLine::text();
  // Playing single commands does not quit the app, unlike running a whole script.
  app.quit();
}

}  // namespace
}  // namespace app_test
