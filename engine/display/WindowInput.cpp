/*
 * Translates SDL events into presses, moves and releases on Input, and into the quit and pause
 * callbacks. handle() takes one event at a time; m_pressed records whether pointer 0 is down and
 * m_pointer where it was last seen. Button release, focus loss, pausing and quitting all end a
 * press through liftPointer(), so Input gets one release for each press of that pointer.
 */
#include "engine/display/WindowInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/runtime/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

// The pinch fingers' distance from the mouse, in screen pixels, and their spread per notch.
constexpr float PinchReach = 100.0f;
constexpr float SpreadPerNotch = 1.1f;

}  // namespace

Vector2 WindowInput::toScreenPoint(int windowX, int windowY, float scale, int screenHeight) {
  // The half pixel moves from the corner to the centre: at scale 2 on a screen 100 high, window
  // pixel (0, 0) gives (0.25, 99.75).
  return {(static_cast<float>(windowX) + 0.5f) / scale,
          static_cast<float>(screenHeight) - (static_cast<float>(windowY) + 0.5f) / scale};
}

Vector2 WindowInput::toWindowPixel(Vector2 screenPoint, float scale, int screenHeight) {
  // The top edge of the screen (y = height) is the window's first row, not one above it.
  const float lastRow = std::max(0.0f, std::floor(static_cast<float>(screenHeight) * scale) - 1.0f);
  // x is held only at the left edge, as no width is given; y is held at both ends, so y 0 at scale
  // 2 and height 100 gives row 199, not 200.
  return {std::max(0.0f, std::floor(screenPoint.x * scale)),
          std::clamp(std::floor((static_cast<float>(screenHeight) - screenPoint.y) * scale), 0.0f, lastRow)};
}

bool WindowInput::handle(const SDL_Event& event, const WindowCallbacks& callbacks) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT || m_pressed) break;
      m_pressed = true;
      m_pointer = screenPoint(event.button.x, event.button.y);
      Input::press(m_pointer);
      break;
    case SDL_MOUSEMOTION:
      if (!m_pressed) break;
      m_pointer = screenPoint(event.motion.x, event.motion.y);
      Input::move(m_pointer);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT || !m_pressed) break;
      m_pointer = screenPoint(event.button.x, event.button.y);
      liftPointer();
      break;
    case SDL_MOUSEWHEEL: {
      if (m_pressed || event.wheel.preciseY == 0.0f) break;
      const float notches =
          event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY : event.wheel.preciseY;
      const Vector2 centre = screenPoint(event.wheel.mouseX, event.wheel.mouseY);
      if (EventSystem::handlerAt<ScrollHandler>(centre)) {
        Input::wheel(centre, notches);
        break;
      }
      const float spread = std::pow(SpreadPerNotch, notches);
      const Vector2 reach(PinchReach, 0.0f);
      Input::press(centre - reach, 1);
      Input::press(centre + reach, 2);
      // Pointer 1 stays put and pointer 2 does all the spreading: the gap starts at 200, so one
      // notch up makes it 220 and puts pointer 2 at 120 to the right of the mouse.
      Input::move(centre - reach + reach * (2.0f * spread), 2);
      Input::release(centre - reach + reach * (2.0f * spread), 2);
      Input::release(centre - reach, 1);
      break;
    }
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) Input::pressKey(KeyCode::Escape);
      break;
    case SDL_KEYUP:
      if (event.key.keysym.sym == SDLK_ESCAPE) Input::releaseKey(KeyCode::Escape);
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: liftPointer(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: setPaused(true, callbacks); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: setPaused(false, callbacks); break;
        default: break;
      }
      break;
    case SDL_QUIT:
      if (m_quit) break;
      m_quit = true;
      liftPointer();
      if (callbacks.onQuit) callbacks.onQuit();
      break;
    default: break;
  }
  return !m_quit;
}

void WindowInput::liftPointer() {
  if (!m_pressed) return;
  // A button-up that arrives after this finds m_pressed false and is ignored, so no second release
  // is sent.
  m_pressed = false;
  Input::release(m_pointer);
}

void WindowInput::setPaused(bool paused, const WindowCallbacks& callbacks) {
  // A minimise followed by a hide calls onPause(true) once; the second event stops here.
  if (paused == m_paused) return;
  m_paused = paused;
  if (paused) liftPointer();
  if (callbacks.onPause) callbacks.onPause(paused);
}

}  // namespace engine
