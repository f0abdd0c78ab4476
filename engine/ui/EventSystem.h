#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"

#include "engine/objects/GameObject.h"

namespace engine {

class Button;
class Component;
class GameObject;
class Graphic;
class RectTransform;

// One pointer event as the UI handlers receive it. Taps come from the primary button (0).
struct PointerEventData {
  Vector2 position;
  Vector2 pressPosition;
  int button = 0;
};

// Interfaces a UI component implements (beside its component base) to receive the pointer.
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void onPointerDown(const PointerEventData& eventData) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void onPointerUp(const PointerEventData& eventData) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void onPointerClick(const PointerEventData& eventData) = 0;
};

// A press that moves farther than EventSystem::dragThreshold() becomes a drag. A drag handler
// gets begin, each move and end of it (the data's pressPosition is where it went down); a
// scroll handler gets the wheel turned over it, in notches, up positive.
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void onBeginDrag(const PointerEventData& eventData) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void onDrag(const PointerEventData& eventData) = 0;
};
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void onEndDrag(const PointerEventData& eventData) = 0;
};
class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void onScroll(const PointerEventData& eventData, float notches) = 0;
};

// Routes the pointer to the UI. Each frame's input phase takes the frame's presses, moves
// and releases of pointer 0 (other pointers do not reach the UI), then its wheel turns. A
// press picks the top-most raycast target under the point; the first enabled down handler
// at or above it gets the press, and the first click handler and the first drag handler at
// or above it are remembered. The release goes to the handler that got the press (as an
// up), and clicks the remembered handler when the target under the release leads to the
// same one.
// A press that moves farther than dragThreshold() from where it went down is a drag, as on
// a phone: the handler that got the press gets its up at once (a held button stops
// repeating), the release clicks nothing, and the remembered drag handler (if any) gets
// begin, every move, and end at the release. A wheel turn goes to the first scroll handler
// at or above the top-most target under it. Top-most follows drawing order:
// screen-overlay canvases above camera and world canvases, then the higher canvas sorting
// order, then later in the hierarchy (children above their parents, later siblings above
// earlier ones). A graphic is a target while it is enabled under an enabled canvas, has
// raycastTarget set and no canvas group above it turns raycasts off. The top-most target
// swallows the tap even when its button is not interactable or it has none. A target under
// a RectMask2D is only hit inside the nearest one's rectangle, so rows scrolled out of a
// list's viewport take no taps.
//
// The targets are kept in drawing order with their screen rectangles, and rebuilt when the
// scenes' change counts (SceneChanges) move: a tap on a screen that has not changed walks
// no parents and allocates nothing; after a move only the rectangles drawn above the
// winner are worked out again.
class EventSystem {
 public:
  // Adds the input-phase hook once; graphics call it when they are enabled.
  static void install();

  // The targets under a screen point, top-most first.
  static std::vector<Graphic*> raycastAll(Vector2 screenPoint);
  // Every enabled graphic under a canvas in the order a frame draws them: the same order
  // taps search, read from the bottom-most up, and from the same cache, so a frame whose
  // scenes kept their order sorts nothing. `graphics` is cleared first. With `clips`, each
  // graphic's screen rectangle of its nearest RectMask2D (none without one) goes there, one
  // for each graphic.
  static void drawOrder(std::vector<Graphic*>& graphics, std::vector<std::optional<Rect>>* clips = nullptr);
  static Graphic* raycast(Vector2 screenPoint);
  // The button a tap on that target would click: the first enabled button at or above it.
  static Button* buttonOf(const Graphic& target);
  // The first enabled component at or above the object that implements the handler.
  template <class Handler>
  static Component* handlerOf(const GameObject& object);
  // The handler a press or a wheel turn at that point would reach; none over no target.
  template <class Handler>
  static Component* handlerAt(Vector2 screenPoint);

  // How far a press moves before it is a drag: 10 pixels on a screen of 160 dpi, more on a
  // denser one, so that it is the same distance under the finger.
  static float dragThreshold();
  // The point under that screen point on the plane of the rectangle (through its canvas's
  // camera; an overlay canvas's world is the screen).
  static Vector3 screenToPlane(const RectTransform& rect, Vector2 screenPoint);

  // The screen rectangle a UI object covers (the bounds of its corners on the screen).
  static Rect screenRect(const RectTransform& rect);

  // Queues a tap at the centre of the active button of that name, for the next frame.
  // False (and nothing queued) when no active button has that name or its centre is
  // covered by another button's target, so that a test never taps blind.
  static bool tapButton(std::string_view name);
  // The centre of the active button of that name on the screen; none without such a button.
  static std::optional<Vector2> buttonCenter(std::string_view name);

 private:
  static const GameObject* targetObjectAt(Vector2 screenPoint);
  static void processInput();
  static void press(Vector2 position);
  static void move(Vector2 position);
  static void release(Vector2 position);
  static void scroll(Vector2 position, float notches);
};

template <class Handler>
Component* EventSystem::handlerOf(const GameObject& object) {
  for (const Transform* at = object.transform(); at; at = at->parent()) {
    for (Component* component : at->gameObject()->components()) {
      if (!dynamic_cast<Handler*>(component) || component->isDestroying()) continue;
      auto* behaviour = dynamic_cast<Behaviour*>(component);
      if (!behaviour || behaviour->isActiveAndEnabled()) return component;
    }
  }
  return nullptr;
}

template <class Handler>
Component* EventSystem::handlerAt(Vector2 screenPoint) {
  const GameObject* target = targetObjectAt(screenPoint);
  return target ? handlerOf<Handler>(*target) : nullptr;
}

}  // namespace engine
