#pragma once

#include <span>
#include <vector>

#include "engine/base/Vector2.h"

namespace engine {

enum class KeyCode {
  None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32,
  Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  UpArrow = 273, DownArrow, RightArrow, LeftArrow,
  F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

enum class PointerAction { Press, Move, Release };

// One press, move or release of a pointer at a screen point. Pointer 0 is the mouse or the
// first finger; a second finger held down beside it is pointer 1.
struct PointerEvent {
  PointerAction action;
  Vector2 position;
  int pointerId = 0;
};

// One turn of the mouse wheel at a screen point: notches up are positive.
struct WheelEvent {
  Vector2 position;
  float notches = 0.0f;
};

// Pointers and keys. Events are queued between frames (by the app's window or by tests) and
// become the current frame's input at the start of its input phase. The Android back key
// is KeyCode::Escape. The mouse-button queries and mousePosition follow pointer 0 only;
// every pointer's events are in pointerEvents.
class Input {
 public:
  // Queueing, for the next frame. A move of pointer 0 without a press is the mouse hovering.
  static void press(Vector2 screenPoint, int pointerId = 0);
  static void move(Vector2 screenPoint, int pointerId = 0);
  static void release(Vector2 screenPoint, int pointerId = 0);
  // A press and its release of pointer 0 in the same frame.
  static void tap(Vector2 screenPoint);
  // The wheel turned over that point (for lists that scroll under it).
  static void wheel(Vector2 screenPoint, float notches);
  static void pressKey(KeyCode key);
  static void releaseKey(KeyCode key);
  // A key pressed and released in the same frame.
  static void typeKey(KeyCode key);
  static void pressBack() { typeKey(KeyCode::Escape); }

  // The current frame.
  static bool getKeyDown(KeyCode key);
  static bool getKey(KeyCode key);
  static bool getKeyUp(KeyCode key);
  // Button 0 is pointer 0; other buttons never read as pressed.
  static bool getMouseButtonDown(int button);
  static bool getMouseButton(int button);
  static bool getMouseButtonUp(int button);
  static Vector2 mousePosition();
  // The frame's pointer events, in the order they happened.
  static std::span<const PointerEvent> pointerEvents();
  // The frame's wheel turns, in the order they happened.
  static std::span<const WheelEvent> wheelEvents();

  // Frame loop and tests.
  static void beginFrame();
  static void reset();
};

}  // namespace engine
