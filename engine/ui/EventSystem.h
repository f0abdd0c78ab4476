#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"

namespace engine {

class Button;
class GameObject;
class Graphic;
class RectTransform;

// Routes the pointer to the UI. Each frame's input phase takes the frame's presses and
// releases: a press picks the top-most raycast target under the point and the button it
// belongs to; a release over the same button clicks it. Top-most follows drawing order:
// screen-overlay canvases above camera and world canvases, then the higher canvas sorting
// order, then later in the hierarchy (children above their parents, later siblings above
// earlier ones). A graphic is a target while it is enabled under an enabled canvas, has
// raycastTarget set and no canvas group above it turns raycasts off. The top-most target
// swallows the tap even when its button is not interactable or it has none.
class EventSystem {
 public:
  // Adds the input-phase hook once; graphics call it when they are enabled.
  static void install();

  // The targets under a screen point, top-most first.
  static std::vector<Graphic*> raycastAll(Vector2 screenPoint);
  static Graphic* raycast(Vector2 screenPoint);
  // The button a tap on that target would click: the first enabled button at or above it.
  static Button* buttonOf(const Graphic& target);

  // The screen rectangle a UI object covers (the bounds of its corners on the screen).
  static Rect screenRect(const RectTransform& rect);

  // Queues a tap at the centre of the active button of that name, for the next frame.
  // False (and nothing queued) when no active button has that name or its centre is
  // covered by another button's target, so that a test never taps blind.
  static bool tapButton(std::string_view name);
  // The centre of the active button of that name on the screen; none without such a button.
  static std::optional<Vector2> buttonCenter(std::string_view name);

 private:
  static void processInput();
};

}  // namespace engine
