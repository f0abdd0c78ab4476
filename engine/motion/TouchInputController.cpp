/*
 * Runs each frame's pointer events, in order, through the state of at most two tracked fingers and
 * gathers the result into one gesture. A hook in the input phase does this, and it exists only
 * while the component is enabled. The fingers and the drag flag carry over between frames, while
 * the gesture starts afresh in each.
 */
#include "engine/motion/TouchInputController.h"

#include "engine/ui/EventSystem.h"

namespace engine {

void TouchInputController::onEnable() {
  m_hook = Runtime::addHook(FramePhase::Input, [this] { readFrame(); });
}

void TouchInputController::onDisable() {
  Runtime::removeHook(m_hook);
  m_hook = 0;
  m_fingerCount = 0;
  m_dragging = false;
  // With the hook gone nothing else resets the gesture, so the last one would otherwise stay
  // readable.
  m_gesture = TouchGesture{};
}

void TouchInputController::readFrame() {
  m_gesture = TouchGesture{};
  for (const PointerEvent& event : Input::pointerEvents()) {
    switch (event.action) {
      case PointerAction::Press: press(event); break;
      case PointerAction::Move: move(event); break;
      case PointerAction::Release: release(event); break;
    }
  }
}

TouchInputController::Finger* TouchInputController::finger(int id) {
  for (int i = 0; i < m_fingerCount; ++i) {
    if (m_fingers[i].id == id) return &m_fingers[i];
  }
  return nullptr;
}

float TouchInputController::fingerDistance() const { return (m_fingers[0].position - m_fingers[1].position).magnitude(); }

void TouchInputController::press(const PointerEvent& event) {
  if (m_fingerCount == 2 || finger(event.pointerId)) return;
  // A finger that goes down on a list drags the list, not the camera.
  if (EventSystem::handlerAt<DragHandler>(event.position)) return;
  m_fingers[m_fingerCount++] = Finger{event.pointerId, event.position, event.position};
  // Any drag already gathered in this frame stays in the gesture; only further dragging ends.
  m_dragging = false;
}

void TouchInputController::move(const PointerEvent& event) {
  Finger* moved = finger(event.pointerId);
  if (!moved) return;
  if (m_fingerCount == 2) {
    const float before = fingerDistance();
    moved->position = event.position;
    const float after = fingerDistance();
    // The ratios of several moves multiply to end over start: distances 100, 110, 121 give 1.1 ×
    // 1.1 = 1.21. Zero distances are left out, as they would divide by zero or make the ratio
    // zero.
    if (before > 0.0f && after > 0.0f) m_gesture.pinchRatio *= after / before;
    return;
  }
  if (!m_dragging) {
    if ((event.position - moved->pressPosition).magnitude() <= m_dragThreshold) {
      moved->position = event.position;
      return;
    }
    m_dragging = true;
    // Going back to the press point keeps the travel inside the threshold: pressed at x = 100,
    // moved to 106 and then 110, the drag runs from 100 to 110.
    moved->position = moved->pressPosition;
  }
  // Only the frame's first drag move sets the start; later ones just extend the end.
  if (!m_gesture.dragged) {
    m_gesture.dragged = true;
    m_gesture.dragFrom = moved->position;
  }
  m_gesture.dragTo = event.position;
  moved->position = event.position;
}

void TouchInputController::release(const PointerEvent& event) {
  Finger* lifted = finger(event.pointerId);
  if (!lifted) return;
  if (m_fingerCount == 2) {
    // The finger left must move past the threshold again from where it is now.
    Finger& left = m_fingers[lifted == &m_fingers[0] ? 1 : 0];
    left.pressPosition = left.position;
    // With one finger left, finger() searches slot 0 alone, so the remaining finger has to be
    // there.
    m_fingers[0] = left;
  }
  --m_fingerCount;
  m_dragging = false;
}

}  // namespace engine
