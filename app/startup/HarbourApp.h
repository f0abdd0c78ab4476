#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace engine {
class ClockSource;
}

// The running game as a program sees it: one HarbourApp is one run of the app, from the
// first scene to the quit. Made, it sets up a fresh engine and the game's process-wide
// state: the version, the data folder (as the engine resolves it: `--data-dir`, else
// $HARBOUR_DATA_DIR, else $XDG_DATA_HOME/harbour) with the tamper-resistant clock's state
// file in it (set before the clock's first reading), the preferences read afresh, fresh
// design tables, the local ad network timed as a phone's (AdUnitScript::timedDefault),
// every template and every port; then start() loads "Start". Each scene loaded (the field
// scene too) writes one log line, "Harbour: scene <name>".
//
// The caller drives it: step() runs one frame of a real delta (clamped to MaxFrameSeconds;
// none while in the background), background() and foreground() are the app leaving and
// coming back, quit() ends it with every quit step (the game's quit saves, the preferences)
// once. run() is the program's loop over the same calls: frames at the target frame rate
// from a monotonic clock until the app asks to quit, quit is requested (a signal, from the
// main thread's poll) or `quitAfterSeconds` of real time have passed.
//
// Headless unless the program opens a display and draws from the hooks. Main thread only.
class HarbourApp {
 public:
  static constexpr std::string_view Version = "1.0.3";
  static constexpr std::string_view ClockStateFileName = "ClockState.json";
  static constexpr float MaxFrameSeconds = 0.1f;
  static constexpr int DefaultFrameRate = 60;

  struct Options {
    // Real seconds after which run() quits; none: until asked to.
    std::optional<double> quitAfterSeconds;
    // Where the tamper-resistant clock reads the time (tests); none: the host's clocks.
    engine::ClockSource* clock = nullptr;
    // run() calls it at every turn of its loop, before it reads the requests, also in the
    // background (a window's events come in there).
    std::function<void()> poll;
    // run() calls it after every frame it steps (drawing, a status line).
    std::function<void()> afterFrame;
  };

  HarbourApp();
  explicit HarbourApp(Options options);
  ~HarbourApp();
  HarbourApp(const HarbourApp&) = delete;
  HarbourApp& operator=(const HarbourApp&) = delete;

  // Loads "Start"; its scene starts in the first frame.
  void start();
  void step(float deltaTime);
  void background();
  void foreground();
  bool isInBackground() const;
  // Every quit step, once; later calls and frames do nothing.
  void quit();
  bool hasQuit() const { return m_quit; }

  // Polled by run() once per loop (and between frames while in the background): the app
  // is to quit, go to the background or come back. The signal handlers call them; they
  // only set flags, so they are safe there and from any thread.
  static void requestQuit();
  static void requestBackground();
  static void requestForeground();
  static bool isQuitRequested();

  // start(), frames until the end, quit(); the program's exit code (0).
  int run();

 private:
  void handleRequests();
  bool isTimeUp(std::chrono::steady_clock::time_point started) const;

  Options m_options;
  bool m_quit = false;
};
