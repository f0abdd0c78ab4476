#pragma once

struct HarbourOptions;

// The `harbour` program's modes (HarbourOptions::usage says them to the player):
// - a window (the display's, at the phone's 1080 x 1920, scaled to the desktop) when
//   --window is given or a desktop is there, the game stepped from the real clock; closing it
//   quits, minimising it is the background;
// - headless otherwise, with a status line (StatusLine) on stdout every StatusSeconds;
// - --screenshot: N frames of the game's own time drawn off-screen, the last one written as
//   a PNG, then the quit;
// - --script: the script played by ScriptPlayer, paced in a window, as fast as it can
//   headless; the app's clock is the script's, starting at the host's time unless its first
//   lines set it.
// Every mode ends with every quit step (the records saved). The exit code: 0, 1 when the
// mode failed (no window with --window, a script line that could not be carried out, a
// screenshot not written), 2 for a script that cannot be read.
class HarbourProgram {
 public:
  static constexpr int ScreenWidth = 1080;
  static constexpr int ScreenHeight = 1920;
  static constexpr double StatusSeconds = 5.0;

  static int run(const HarbourOptions& options);
};
