/*
 * Covers the outer shell of the game: turning the command line into HarbourOptions, and the life
 * of HarbourApp from start to quit. The option tests are tables of arguments with the values or
 * the error they should give. The app tests step frames by hand or leave that to run(), then read
 * the engine's frame count and the log to see whether a frame ran and how often the app stopped.
 */
#include "app/startup/HarbourApp.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/startup/HarbourOptions.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "tests/app/AppFixture.h"

namespace app_test {
namespace {

// For a refused row only the presence of an error is checked, so its quitAfter is not compared.
struct OptionsCase {
  const char* name;
  std::vector<const char*> arguments;
  std::optional<double> quitAfter;
  bool refused;
};

TEST(HarbourOptionsTest, QuitAfterTakesPositiveSecondsAndTheFolderOptionsAreLeftToTheEngine) {
  const OptionsCase cases[] = {
      {"none", {}, std::nullopt, false},
      {"seconds", {"--quit-after", "2.5"}, 2.5, false},
      {"seconds after =", {"--quit-after=30"}, 30.0, false},
      {"with the folder options", {"--data-dir", "/tmp/x", "--quit-after", "1", "--assets=/a"}, 1.0, false},
      {"no value", {"--quit-after"}, std::nullopt, true},
      {"zero", {"--quit-after", "0"}, std::nullopt, true},
      {"not a number", {"--quit-after", "soon"}, std::nullopt, true},
      {"trailing text", {"--quit-after", "3s"}, std::nullopt, true},
      {"an unknown argument", {"--fast"}, std::nullopt, true},
  };
  for (const OptionsCase& c : cases) {
    SCOPED_TRACE(c.name);
    // parse() takes the arguments as main() gets them, with the program's name first, so each row
    // is put behind one.
    std::vector<const char*> argv{"harbour"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    const HarbourOptions options = HarbourOptions::parse(static_cast<int>(argv.size()), argv.data());
    // An empty error text means that the arguments were accepted; there is no separate flag for
    // it.
    EXPECT_EQ(!options.error.empty(), c.refused) << options.error;
    if (!c.refused) {
      EXPECT_EQ(options.quitAfterSeconds, c.quitAfter);
    }
  }
}

TEST(HarbourOptionsTest, TheScreenModesScreenshotAndScriptAreReadAndBadCombinationsRefused) {
  using Screen = HarbourOptions::Screen;
  // A null screenshot or script means that the option was not given, and frames is 1 unless set.
  // In rows with an error only the text is compared, so their other columns are never read.
  struct Case {
    const char* name;
    std::vector<const char*> arguments;
    Screen screen;
    const char* screenshot;
    int frames;
    const char* script;
    bool help;
    const char* error;
  };
  const Case cases[] = {
      {"none", {}, Screen::Auto, nullptr, 1, nullptr, false, ""},
      {"window", {"--window"}, Screen::Window, nullptr, 1, nullptr, false, ""},
      {"headless script", {"--headless", "--script", "play.txt"}, Screen::Headless, nullptr, 1, "play.txt", false, ""},
      {"window script after =", {"--script=play.txt", "--window"}, Screen::Window, nullptr, 1, "play.txt", false, ""},
      {"screenshot", {"--screenshot", "a.png", "--frames", "90"}, Screen::Auto, "a.png", 90, nullptr, false, ""},
      {"help", {"--help"}, Screen::Auto, nullptr, 1, nullptr, true, ""},
      {"both screens", {"--window", "--headless"}, Screen::Window, nullptr, 1, nullptr, false,
       "--window and --headless cannot be used together"},
      {"frames without a screenshot", {"--frames", "3"}, Screen::Auto, nullptr, 3, nullptr, false,
       "--frames counts the frames before a --screenshot"},
      {"frames zero", {"--screenshot", "a.png", "--frames", "0"}, Screen::Auto, "a.png", 1, nullptr, false,
       "--frames needs a whole number above 0, not '0'"},
      {"screenshot and script", {"--screenshot", "a.png", "--script", "s"}, Screen::Auto, "a.png", 1, "s", false,
       "--screenshot and --script cannot be used together"},
      {"screenshot in a window", {"--window", "--screenshot", "a.png"}, Screen::Window, "a.png", 1, nullptr, false,
       "--screenshot draws off-screen, without --window"},
      {"script without a file", {"--script"}, Screen::Auto, nullptr, 1, nullptr, false, "--script needs a file"},
      {"script empty", {"--script="}, Screen::Auto, nullptr, 1, nullptr, false, "--script needs a file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<const char*> argv{"harbour"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    const HarbourOptions options = HarbourOptions::parse(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(options.error, c.error);
    // Looks at the first character: an accepted row has an empty text, whose first character is
    // the terminating zero.
    if (*c.error) continue;
    EXPECT_EQ(options.screen, c.screen);
    // The null case is split off because a path must not be built from a null pointer.
    EXPECT_EQ(options.screenshot, c.screenshot ? std::optional<std::filesystem::path>(c.screenshot) : std::nullopt);
    EXPECT_EQ(options.frames, c.frames);
    EXPECT_EQ(options.script, c.script ? std::optional<std::filesystem::path>(c.script) : std::nullopt);
    EXPECT_EQ(options.help, c.help);
  }
}

class HarbourAppTest : public AppTest {};

TEST_F(HarbourAppTest, InTheBackgroundNoFrameRunsAndALongFrameIsClamped) {
  start();
  EXPECT_EQ(engine::Application::version(), "1.0.3");
  frames(1);
  // Taken after one frame has run, so the later checks count from a running app.
  const auto framesBefore = engine::Time::frameCount();
  app().background();
  EXPECT_TRUE(app().isInBackground());
  // Steps are still asked for in the background, but none of them may become an engine frame.
  frames(10);
  EXPECT_EQ(engine::Time::frameCount(), framesBefore);
  app().foreground();
  // Five seconds in a single step, as after a long stall: it must run as one frame, with its time
  // cut to MaxFrameSeconds.
  app().step(5.0f);
  EXPECT_EQ(engine::Time::frameCount(), framesBefore + 1);
  EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), HarbourApp::MaxFrameSeconds);

  app().quit();
  EXPECT_TRUE(app().hasQuit());
  const auto framesAtQuit = engine::Time::frameCount();
  app().step(kFrame);
  EXPECT_EQ(engine::Time::frameCount(), framesAtQuit) << "the app has ended";
  EXPECT_EQ(log->count(engine::LogType::Log, "Harbour: stopped"), 1u);
  // Quitting twice is allowed; the second call must not stop the app or log it again.
  app().quit();
  EXPECT_EQ(log->count(engine::LogType::Log, "Harbour: stopped"), 1u) << "once";
}

TEST_F(HarbourAppTest, RunEndsAfterQuitAfterSecondsOrOnAQuitRequest) {
  {
    // The block ends this app before the next is made, so the two never exist at the same time.
    HarbourApp timed(HarbourApp::Options{0.2, &clock, nullptr, nullptr});
    EXPECT_EQ(timed.run(), 0);
    EXPECT_TRUE(timed.hasQuit());
    // More than one frame shows that run() kept going until the 0.2 s were over and did not return
    // at once.
    EXPECT_GE(engine::Time::frameCount(), 2);
  }
  HarbourApp asked(HarbourApp::Options{std::nullopt, &clock, nullptr, nullptr});
  // Asked for before run(). This app has no time limit, so run() would have no other reason to
  // return if the early request were lost.
  HarbourApp::requestQuit();
  EXPECT_EQ(asked.run(), 0);
  EXPECT_TRUE(asked.hasQuit());
  // Both apps write to the same log. Each gives one start and one stop, including the one that was
  // asked to quit before it ran.
  EXPECT_EQ(log->count(engine::LogType::Log, "Harbour: scene Start"), 2u);
  EXPECT_EQ(log->count(engine::LogType::Log, "Harbour: stopped"), 2u);
}

}  // namespace
}  // namespace app_test
