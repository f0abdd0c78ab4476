#pragma once

#include <functional>

#include "engine/base/Vector2.h"

union SDL_Event;

namespace engine {

// What the window tells the application: it was closed, or went to the background (true)
// and came back (false).
struct WindowCallbacks {
  std::function<void()> onQuit;
  std::function<void(bool)> onPause;
};

// Turns the window's events into the engine's input (queued on Input for the next frame)
// and the application's life events.
// - The left mouse button is pointer 0, as a finger: its press, its moves while held and its
//   release, at screen points. A press held stays pressed until it is released, so a button
//   that repeats while held repeats; losing the window (focus lost, minimised) lifts it.
// - The wheel over a list that scrolls (a UI scroll handler under the mouse) is the engine's
//   wheel, which scrolls it. Elsewhere it is a pinch of pointers 1 and 2 around the mouse
//   within one frame, spreading them by a tenth for each notch up and closing them for each
//   notch down. It is ignored while the button is held (a finger is down already).
// - Escape is the back key (KeyCode::Escape down and up; its key repeats are dropped).
// - Closing the window is quitting: onQuit, once. Minimising or hiding the window is going
//   to the background, restoring or showing it is coming back: onPause(true) and
//   onPause(false), once for each change.
class WindowInput {
 public:
  // A window showing the screen `scale` window pixels for each screen pixel.
  WindowInput(float scale, int screenHeight) : m_scale(scale), m_screenHeight(screenHeight) {}

  // The screen point (origin at the bottom-left) at the centre of the window pixel
  // (origin at the top-left).
  static Vector2 toScreenPoint(int windowX, int windowY, float scale, int screenHeight);
  // The window pixel (whole numbers) whose centre is nearest that screen point: the way back.
  static Vector2 toWindowPixel(Vector2 screenPoint, float scale, int screenHeight);

  // False once the window has been closed.
  bool handle(const SDL_Event& event, const WindowCallbacks& callbacks);
  bool hasQuit() const { return m_quit; }

 private:
  Vector2 screenPoint(int windowX, int windowY) const {
    return toScreenPoint(windowX, windowY, m_scale, m_screenHeight);
  }
  void liftPointer();
  void setPaused(bool paused, const WindowCallbacks& callbacks);

  float m_scale;
  int m_screenHeight;
  bool m_pressed = false;
  Vector2 m_pointer;
  bool m_paused = false;
  bool m_quit = false;
};

}  // namespace engine
