/*
 * Buffers pointer, wheel and key events between frames and turns them into one stable picture per
 * frame. The queueing calls only append; beginFrame moves the queues into the frame lists and
 * derives the held, down and up states from them, so the queries give the same answers until its
 * next call. Everything shares one static InputState, and an event queued during a frame after
 * beginFrame shows up in the next one.
 */
#include "engine/runtime/Input.h"

#include <algorithm>

namespace engine {

namespace {

struct KeyEvent {
  KeyCode key;
  bool down;
};

struct InputState {
  std::vector<PointerEvent> queuedPointer;
  std::vector<KeyEvent> queuedKeys;
  std::vector<PointerEvent> framePointer;
  std::vector<WheelEvent> queuedWheel;
  std::vector<WheelEvent> frameWheel;
  // Carried from frame to frame, unlike the two lists below; holds a key at most once.
  std::vector<KeyCode> held;
  std::vector<KeyCode> downThisFrame;
  std::vector<KeyCode> upThisFrame;
  bool pointerHeld = false;
  bool pointerDown = false;
  bool pointerUp = false;
  Vector2 pointerPosition;
};

InputState& state() {
  static InputState input;
  return input;
}

bool contains(const std::vector<KeyCode>& keys, KeyCode key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

void Input::press(Vector2 screenPoint, int pointerId) {
  state().queuedPointer.push_back({PointerAction::Press, screenPoint, pointerId});
}
void Input::move(Vector2 screenPoint, int pointerId) {
  state().queuedPointer.push_back({PointerAction::Move, screenPoint, pointerId});
}
void Input::release(Vector2 screenPoint, int pointerId) {
  state().queuedPointer.push_back({PointerAction::Release, screenPoint, pointerId});
}
void Input::tap(Vector2 screenPoint) {
  press(screenPoint);
  release(screenPoint);
}
void Input::wheel(Vector2 screenPoint, float notches) { state().queuedWheel.push_back({screenPoint, notches}); }
void Input::pressKey(KeyCode key) { state().queuedKeys.push_back({key, true}); }
void Input::releaseKey(KeyCode key) { state().queuedKeys.push_back({key, false}); }
void Input::typeKey(KeyCode key) {
  pressKey(key);
  releaseKey(key);
}

bool Input::getKeyDown(KeyCode key) { return contains(state().downThisFrame, key); }
// The down list counts too, because a key pressed and released in one frame has already left the
// held list.
bool Input::getKey(KeyCode key) { return contains(state().held, key) || getKeyDown(key); }
bool Input::getKeyUp(KeyCode key) { return contains(state().upThisFrame, key); }
bool Input::getMouseButtonDown(int button) { return button == 0 && state().pointerDown; }
bool Input::getMouseButton(int button) { return button == 0 && (state().pointerHeld || state().pointerDown); }
bool Input::getMouseButtonUp(int button) { return button == 0 && state().pointerUp; }
Vector2 Input::mousePosition() { return state().pointerPosition; }
// The span points into the frame list, so it is valid only until the next beginFrame or reset.
std::span<const PointerEvent> Input::pointerEvents() { return state().framePointer; }
std::span<const WheelEvent> Input::wheelEvents() { return state().frameWheel; }

void Input::beginFrame() {
  InputState& s = state();
  s.framePointer.clear();
  s.downThisFrame.clear();
  s.upThisFrame.clear();
  s.pointerDown = false;
  s.pointerUp = false;
  // The frame list was just cleared, so the swap also empties the queue, and both keep their
  // storage.
  s.framePointer.swap(s.queuedPointer);
  s.frameWheel.clear();
  s.frameWheel.swap(s.queuedWheel);
  for (const PointerEvent& event : s.framePointer) {
    if (event.pointerId != 0) continue;
    s.pointerPosition = event.position;
    // A tap goes through both branches in one frame: down and up end true, held ends false.
    if (event.action == PointerAction::Press) {
      s.pointerDown = true;
      s.pointerHeld = true;
    } else if (event.action == PointerAction::Release) {
      s.pointerUp = true;
      s.pointerHeld = false;
    }
  }
  for (const KeyEvent& event : s.queuedKeys) {
    if (event.down) {
      s.downThisFrame.push_back(event.key);
      if (!contains(s.held, event.key)) s.held.push_back(event.key);
    } else {
      // Reported even when the key was not held.
      s.upThisFrame.push_back(event.key);
      std::erase(s.held, event.key);
    }
  }
  s.queuedKeys.clear();
}

void Input::reset() { state() = InputState{}; }

}  // namespace engine
