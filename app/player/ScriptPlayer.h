#pragma once

#include <functional>
#include <string>

#include "app/player/HarbourScript.h"
#include "engine/base/Vector2.h"

class HarbourApp;
namespace engine {
class ManualClockSource;
}

// Plays a script on a running app, frame by frame on the game's own time: each frame is
// FrameSeconds (fast-forward's FastFrameSeconds) of game time, and the app's clock moves
// with it, so a script gives the same game on every run, headless or in a window. Taps go
// through the open display's window events when there is one (as the mouse's would), else
// straight to the engine's input. After each frame the phone's services deliver what is due,
// as on a device whose frames take their real time.
//
// Paced (a window): frames take their real time, so a person can watch; fast-forward draws a
// frame now and then and runs as fast as it can. Not paced: as fast as it can, drawing
// nothing.
class ScriptPlayer {
 public:
  static constexpr float FrameSeconds = 1.0f / 64.0f;
  static constexpr float FastFrameSeconds = 1.0f / 16.0f;

  struct Options {
    bool paced = false;
    // After every frame (the status line).
    std::function<void()> afterFrame;
  };

  // The clock must be the one the app reads (HarbourApp::Options::clock).
  ScriptPlayer(HarbourApp& app, engine::ManualClockSource& clock, Options options);

  // Sets the clock as the leading `clock` lines say, seeds the game's random draws from that
  // start time (the same start, the same game), starts the app, plays every command and
  // quits the app (also when a command fails or the window is closed). Empty when the
  // script ran to its end; else "line N: " and why it stopped.
  std::string run(const HarbourScript& script);
  // One command on the started app; the reason when it cannot be carried out.
  std::string play(const HarbourScript::Command& command);
  // Runs that much game time in frames of `frameSeconds`; false once the window is closed.
  bool run(double seconds, float frameSeconds);
  bool hasWindowClosed() const { return m_windowClosed; }

 private:
  bool frame(float deltaTime);
  void press(engine::Vector2 point);
  void move(engine::Vector2 point);
  void release(engine::Vector2 point);
  std::string tapPoint(const HarbourScript::Command& command, engine::Vector2& point) const;

  HarbourApp& m_app;
  engine::ManualClockSource& m_clock;
  Options m_options;
  bool m_windowClosed = false;
  // Real seconds at the last drawn frame of a fast-forward.
  double m_lastDrawn = 0.0;
};
