/*
 * Runs the built binary as a child process and judges it by its exit code, captured output, save
 * files and screenshot. Every path a test uses lies under one temporary root, so two runs given
 * the same data folder continue from the same saves. A run is over before its results are read:
 * the child writes to files, the parent waits for it, and only then are the files loaded. The
 * comparison with a real window needs a desktop and skips itself where there is none.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

// The built `harbour` program's screens and scripts, run as a player would run them.
namespace {

std::string readFile(const std::filesystem::path& path) {
  // Binary mode keeps the bytes as they are on disk, which the save comparison and the PNG header
  // need. A file that cannot be opened gives an empty string, not an error.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Exit {
  int code = -1;
  std::string out;
  std::string err;
};

class PlayerProgramTest : public ::testing::Test {
 protected:
  // Runs the program to its end with these arguments; its exit code and output.
  Exit harbour(const std::vector<std::string>& arguments) const {
    // Every run reuses these two names. Opening with "w" empties them, and their text is copied
    // into the returned Exit before another run can overwrite it.
    const std::filesystem::path out = m_root.path() / "out.txt";
    const std::filesystem::path err = m_root.path() / "err.txt";
    const pid_t pid = fork();
    if (pid == 0) {
      // Files, unlike pipes, cannot fill up and block the child while the parent waits. The child
      // leaves by _exit so that it neither runs the test process's exit handlers nor flushes its
      // copied buffers a second time.
      if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr)) _exit(126);
      std::vector<char*> argv{const_cast<char*>(HARBOUR_BINARY)};
      // The pointers borrow the caller's strings, which stay alive until execv replaces the
      // process.
      for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
      // execv finds the end of the arguments by this null pointer.
      argv.push_back(nullptr);
      execv(HARBOUR_BINARY, argv.data());
      // Reached only when execv fails, since a successful call does not return.
      _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by a signal has no exit code and gives -1. Exit codes run from 0 to 255, so a
    // crash cannot pass for an expected code.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(out), readFile(err)};
  }

  std::filesystem::path folder(const std::string& name) const { return m_root.path() / name; }
  std::filesystem::path script(const std::string& name, const std::string& text) const {
    const std::filesystem::path file = m_root.path() / name;
    // The unnamed stream is destroyed at the end of this statement, so the text is flushed and
    // closed before the program gets the path.
    std::ofstream(file) << text;
    return file;
  }
  // Every save file of a data folder, byte for byte.
  static std::map<std::string, std::string> saveFiles(const std::filesystem::path& data) {
    std::map<std::string, std::string> files;
    // The iterator throws when the folder does not exist, so call this only after a run that
    // created it.
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
      const std::string name = entry.path().filename().string();
      // Keys are bare file names, without the folder, so the saves of two different folders can
      // compare equal.
      if (name.ends_with("DB.sav")) files[name] = readFile(entry.path());
    }
    return files;
  }

  testing_support::TempDir m_root;
};

TEST_F(PlayerProgramTest, HelpListsTheModesAndTheScriptCommandsAndABadArgumentPointsToIt) {
  const Exit help = harbour({"--help"});
  EXPECT_EQ(help.code, 0);
  for (const char* named : {"--window", "--headless", "--screenshot FILE", "--frames N", "--script FILE", "tap X Y",
                            "hold BUTTON SECONDS", "fast-forward MINUTES", "background | foreground", "clock"}) {
    EXPECT_NE(help.out.find(named), std::string::npos) << named;
  }
  const Exit bad = harbour({"--frames", "3"});
  EXPECT_EQ(bad.code, 2);
  // The whole error stream is compared, so an extra line of output there fails the test as well.
  EXPECT_EQ(bad.err, "harbour: --frames counts the frames before a --screenshot (harbour --help lists the options)\n");
}

TEST_F(PlayerProgramTest, AScreenshotIsThePhonesScreenAndTheHeadlessRunPrintsItsStatus) {
  const std::string data = folder("data").string();
  const std::filesystem::path png = folder("shot.png");
  // A first run: the opening's cut scene, then the harbour.
  const Exit shot = harbour({"--data-dir", data, "--screenshot", png.string(), "--frames", "1800"});
  ASSERT_EQ(shot.code, 0) << shot.err;
  const std::string bytes = readFile(png);
  // A PNG starts with an 8-byte signature, a 4-byte length and the 4-byte chunk type, then the
  // width at offset 16 and the height at 20. The reads below therefore need 24 bytes.
  ASSERT_GE(bytes.size(), 24u);
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
  auto bigEndian = [&bytes](std::size_t at) {
    // char may be signed, hence the casts. 1920 is stored as 00 00 07 80: 7 * 256 + 128. Without
    // the cast the last byte could widen to -128 and spoil the result.
    return (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
           (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
  };
  EXPECT_EQ(bigEndian(16), 1080u);
  EXPECT_EQ(bigEndian(20), 1920u);
  EXPECT_EQ(saveFiles(data).size(), 18u) << "the screenshot's run quits as every run does";

  const Exit headless = harbour({"--headless", "--data-dir", data, "--quit-after", "6"});
  EXPECT_EQ(headless.code, 0) << headless.err;
  EXPECT_NE(headless.out.find("harbour: gold 500  hearts 0  gems 0  profit/min 0  windows UIMainWindow\n"),
            std::string::npos)
      << headless.out;
}

TEST_F(PlayerProgramTest, AScriptStopsAtALineThatCannotBeReadOrCarriedOut) {
  const std::string data = folder("data").string();
  const Exit unread = harbour({"--headless", "--data-dir", data, "--script",
                              script("unread.txt", "wait 1\n# a comment\ntap 10\n").string()});
  EXPECT_EQ(unread.code, 2);
  EXPECT_NE(unread.err.find("unread.txt: line 3: 'tap' takes a button name or a point (x y)"), std::string::npos)
      << unread.err;
  EXPECT_FALSE(std::filesystem::exists(folder("data"))) << "nothing ran";

  const Exit failed = harbour({"--headless", "--data-dir", data, "--script",
                              script("failed.txt", "wait 25\ntap MainShopButtonX\nwait 100\n").string()});
  EXPECT_EQ(failed.code, 1);
  EXPECT_NE(failed.err.find("failed.txt: line 2: no active button named 'MainShopButtonX'"), std::string::npos)
      << failed.err;
  EXPECT_EQ(saveFiles(data).size(), 18u) << "the app quit with every record saved";
}

// The same clicks through a window (under the virtual desktop scripts/test starts) and
// headless reach the same records.
TEST_F(PlayerProgramTest, AWindowsClicksReachTheSameRecordsAsTheHeadlessRun) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no desktop to open a window on";
  // Both folders past the first run's cut scene, alike.
  const std::filesystem::path first = script("first.txt", "clock 2024-03-10 12:00\nwait 25\n");
  // Both runs set the same clock, an hour after the preparation, so times written to the records
  // can match.
  const std::filesystem::path clicks = script("clicks.txt",
                                              "clock 2024-03-10 13:00\n"
                                              "wait 6\n"
                                              "tap MainQuestInfoButton\n"
                                              "wait 1\n"
                                              "back\n"
                                              "wait 1\n"
                                              "tap MsgCancelButton\n"
                                              "hold 540 1000 0.5\n"
                                              "wait 1\n");
  std::map<std::string, std::string> records[2];
  const char* screens[2] = {"--headless", "--window"};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(screens[i]);
    const std::string data = folder(std::string("data") + std::to_string(i)).string();
    // The preparation is headless for both folders, which leaves the screen mode of the next run
    // as the only difference.
    const Exit prepared = harbour({"--headless", "--data-dir", data, "--script", first.string()});
    ASSERT_EQ(prepared.code, 0) << prepared.err;
    const Exit played = harbour({screens[i], "--data-dir", data, "--script", clicks.string()});
    // The script's end proves its input arrived: the cancel button is there only when the
    // back key opened the quit question.
    ASSERT_EQ(played.code, 0) << played.err;
    // The message must appear in the window run and be absent from the headless one, so a window
    // run that never opened its window cannot pass.
    EXPECT_EQ(played.err.find("Harbour: window open") != std::string::npos, i == 1);
    records[i] = saveFiles(data);
  }
  EXPECT_EQ(records[0].size(), 18u);
  // Compared inside EXPECT_TRUE so that a failure does not print the contents of every save file.
  EXPECT_TRUE(records[0] == records[1]) << "a record differs between the window and the headless run";
}

}  // namespace
