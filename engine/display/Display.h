#pragma once

#include <filesystem>
#include <functional>

#include "engine/base/Vector2.h"

namespace engine {

// The phone's screen, for a program that wants to see the engine: each frame draws what the
// engine holds (the field as the main camera sees it, then every canvas in the order taps
// see them; CanvasPainter and FieldPainter say how) and turns the window's mouse, keys and
// life events into the engine's input (WindowInput says how). Without open() nothing is
// drawn and nothing is read: the engine stays headless, as tests run it.
//
// A frame of a program with a display:
//   Display::open(Display::Mode::Window, 1080, 1920);
//   while (Display::pumpEvents()) {   // input queued for the next step
//     Runtime::step(dt);
//     Display::present();             // the frame drawn and shown
//   }
//   Display::close();
//
// One display per process, on the main thread, like the rest of the engine.
class Display {
 public:
  enum class Mode {
    // A window on the desktop, scaled down to fit it when the screen is larger.
    Window,
    // No window: frames are drawn in memory, for screenshots. Needs no display at all.
    Offscreen,
  };

  // Whether a window can be opened: a desktop is named ($DISPLAY or $WAYLAND_DISPLAY) and
  // SDL's video starts on it.
  static bool isAvailable();

  // Opens the screen at `width` x `height` screen pixels (a display already open is closed
  // first). The engine's Screen takes the size, the whole screen as its safe area (a
  // window has no notch) and, in a window, the dots per inch the desktop shows the screen
  // at. False, with the reason in the log and nothing open, when SDL, the window or the font
  // cannot be had or the size is not positive.
  static bool open(Mode mode, int width, int height);
  static void close();
  static bool isOpen();

  // Reads the window's events into the engine's input. False once the window has been
  // closed (and from then on). SIGINT and SIGTERM arrive as a close. Off-screen only the
  // events pushed with SDL_PushEvent arrive; with no display open it does nothing (true).
  static bool pumpEvents();
  // Queues the left mouse button pressed (or released) at a screen point, or Escape typed,
  // as the window's own events, for the next pumpEvents: replayed input takes the mouse's
  // way into the engine. Nothing without an open display.
  static void pushPointer(bool pressed, Vector2 screenPoint);
  // The mouse moved to a screen point with the left button held.
  static void pushPointerMove(Vector2 screenPoint);
  static void pushBack();
  // Draws one frame and, in a window, shows it. Nothing without an open display.
  static void present();
  // Writes the last drawn frame as a PNG of the screen's size (atomically, as every write).
  // False, logged, without an open display or when the file cannot be written.
  static bool saveScreenshot(const std::filesystem::path& path);

  // Called when the window is closed (once), and when it goes to the background (true) or
  // comes back (false). Kept across open and close.
  static void setOnQuit(std::function<void()> callback);
  static void setOnPause(std::function<void(bool)> callback);
};

}  // namespace engine
