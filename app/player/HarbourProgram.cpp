/*
 * Chooses one of the program's modes from the options, wires up display, clock and app for it, and
 * turns the outcome into an exit code. The screenshot and script modes drive the app through a
 * player on a hand-moved clock, while the plain run leaves the clock to the app. The display is
 * opened before the app is built and closed after it has finished running.
 */
#include "app/player/HarbourProgram.h"

#include <chrono>
#include <iostream>

#include "app/player/HarbourScript.h"
#include "app/player/ScriptPlayer.h"
#include "app/player/StatusLine.h"
#include "app/startup/HarbourApp.h"
#include "app/startup/HarbourOptions.h"
#include "engine/base/Log.h"
#include "engine/display/Display.h"
#include "engine/services/ClockSource.h"

namespace {

using Clock = std::chrono::steady_clock;

// Prints the status line when StatusSeconds of real time have passed since the last one.
class StatusPrinter {
 public:
  void operator()() {
    // The first call prints at once, because m_next starts at the moment of construction.
    const Clock::time_point now = Clock::now();
    if (now < m_next) return;
    // Counted from now, not from the missed due time: a line due at second 5 but printed at 7 puts
    // the next at 12, so a slow frame never causes a burst of lines.
    m_next = now + std::chrono::duration_cast<Clock::duration>(
                       std::chrono::duration<double>(HarbourProgram::StatusSeconds));
    std::cout << "harbour: " << StatusLine::text() << std::endl;
  }

 private:
  Clock::time_point m_next = Clock::now();
};

// Opens the window when asked for or when a desktop is there. False when it was asked for
// and cannot be had; headless then otherwise.
bool openScreen(const HarbourOptions& options, bool& window) {
  window = false;
  if (options.screen == HarbourOptions::Screen::Headless) return true;
  const bool forced = options.screen == HarbourOptions::Screen::Window;
  // Without a desktop, a run that did not insist on a window goes on headless and is not an error.
  if (!forced && !engine::Display::isAvailable()) return true;
  window = engine::Display::open(engine::Display::Mode::Window, HarbourProgram::ScreenWidth,
                                 HarbourProgram::ScreenHeight);
  if (window) engine::Log::log("Harbour: window open");
  if (window || !forced) return true;
  std::cerr << "harbour: no window could be opened (is a desktop there? see the log above)\n";
  return false;
}

int screenshot(const HarbourOptions& options) {
  if (!engine::Display::open(engine::Display::Mode::Offscreen, HarbourProgram::ScreenWidth,
                             HarbourProgram::ScreenHeight)) {
    return 1;
  }
  // Declared before the app and the player, which are given it, so it is destroyed after both.
  engine::ManualClockSource clock(engine::SystemClockSource().wallTicks());
  HarbourApp app(HarbourApp::Options{std::nullopt, &clock, nullptr, nullptr});
  ScriptPlayer player(app, clock, ScriptPlayer::Options{});
  app.start();
  // The player is given a length of time, so the frame count is multiplied by the length of one
  // frame.
  player.run(options.frames * static_cast<double>(ScriptPlayer::FrameSeconds), ScriptPlayer::FrameSeconds);
  engine::Display::present();
  // The result is only kept here, so a failed write still lets the app quit and the display close
  // before the code is returned.
  const bool written = engine::Display::saveScreenshot(*options.screenshot);
  app.quit();
  engine::Display::close();
  if (written) engine::Log::log("Harbour: screenshot " + options.screenshot->string());
  return written ? 0 : 1;
}

int script(const HarbourOptions& options) {
  // Read before any window opens, so a script with a mistake ends with 2 without showing one.
  const HarbourScript script = HarbourScript::load(*options.script);
  if (!script.error.empty()) {
    std::cerr << "harbour: " << options.script->string() << ": " << script.error << "\n";
    return 2;
  }
  bool window = false;
  if (!openScreen(options, window)) return 1;
  engine::ManualClockSource clock(engine::SystemClockSource().wallTicks());
  HarbourApp app(HarbourApp::Options{std::nullopt, &clock, nullptr, nullptr});
  ScriptPlayer::Options playing;
  // Pacing follows the window that was actually opened, not the one asked for.
  playing.paced = window;
  if (!window) playing.afterFrame = StatusPrinter();
  ScriptPlayer player(app, clock, std::move(playing));
  const std::string error = player.run(script);
  engine::Display::close();
  if (!error.empty()) {
    std::cerr << "harbour: " << options.script->string() << ": " << error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int HarbourProgram::run(const HarbourOptions& options) {
  // Tested first, so a screenshot wins when a script is given too.
  if (options.screenshot) return screenshot(options);
  if (options.script) return script(options);
  bool window = false;
  if (!openScreen(options, window)) return 1;
  // The null clock marks the difference from the other modes, which pass their own.
  HarbourApp::Options running{options.quitAfterSeconds, nullptr, nullptr, nullptr};
  if (window) {
    // The handlers call static functions and capture nothing, so they can be set before the app
    // exists.
    engine::Display::setOnQuit([] { HarbourApp::requestQuit(); });
    engine::Display::setOnPause([](bool paused) {
      if (paused) {
        HarbourApp::requestBackground();
      } else {
        HarbourApp::requestForeground();
      }
    });
    running.poll = [] { engine::Display::pumpEvents(); };
    running.afterFrame = [] { engine::Display::present(); };
  } else {
    running.afterFrame = StatusPrinter();
  }
  HarbourApp app(std::move(running));
  const int code = app.run();
  // Taken off before the display closes, so closing it cannot send the app another request.
  engine::Display::setOnQuit(nullptr);
  engine::Display::setOnPause(nullptr);
  engine::Display::close();
  return code;
}
