#pragma once

#include "engine/base/Vector2.h"
#include "engine/objects/MonoBehaviour.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Runtime.h"

namespace engine {

// What the fingers did over one frame, in screen points.
struct TouchGesture {
  // A one-finger drag moved: where it was at the start of the frame and at its end.
  bool dragged = false;
  Vector2 dragFrom;
  Vector2 dragTo;
  // Two fingers: their distance at the end of the frame over their distance at its start;
  // above 1 when they spread, 1 without a pinch.
  float pinchRatio = 1.0f;
};

// The touch rig's input: turns each frame's pointer events (Input::pointerEvents, all
// pointers) into a drag or a pinch, right after the frame's input arrives, so that every
// update of the frame reads the same gesture.
// - One finger that moves farther than dragThreshold pixels from where it went down starts
//   a drag, measured from the point where it went down (so the world under the finger
//   follows it exactly), and drags until it is lifted.
// - A second finger down at the same time ends the drag and starts a pinch; when either of
//   the two is lifted the pinch ends, and the finger left must again move past the threshold
//   to drag. Fingers beyond two are ignored, and so is a finger that goes down on a UI drag handler
//   (a scroll rect's list): that drag is the list's. Two fingers on one point do not zoom.
// - Disabled, or with its object inactive, it forgets every finger and reads no gesture;
//   a finger that is held while it comes back counts only from its next press.
class TouchInputController : public MonoBehaviour {
 public:
  // Pixels; 8 by default.
  float dragThreshold() const { return m_dragThreshold; }
  void setDragThreshold(float pixels) { m_dragThreshold = pixels > 0.0f ? pixels : 0.0f; }

  // The current frame's gesture.
  const TouchGesture& gesture() const { return m_gesture; }
  // Whether a finger is dragging or two are pinching now.
  bool isDragging() const { return m_dragging; }
  bool isPinching() const { return m_fingerCount == 2; }

  void onEnable() override;
  void onDisable() override;

 private:
  struct Finger {
    int id = 0;
    Vector2 position;
    Vector2 pressPosition;
  };

  void readFrame();
  void press(const PointerEvent& event);
  void move(const PointerEvent& event);
  void release(const PointerEvent& event);
  Finger* finger(int id);
  float fingerDistance() const;

  float m_dragThreshold = 8.0f;
  Runtime::HookId m_hook = 0;
  Finger m_fingers[2];
  int m_fingerCount = 0;
  bool m_dragging = false;
  TouchGesture m_gesture;
};

}  // namespace engine
