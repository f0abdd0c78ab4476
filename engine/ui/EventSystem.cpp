#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cstdint>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneChanges.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TouchReceiver.h"

namespace engine {

namespace {

struct PointerState {
  bool installed = false;
  bool pressActive = false;
  bool dragged = false;  // the press moved past the threshold: no click at its release
  Vector2 pressPosition;
  Ref<Component> pressed;    // got the press (a down handler)
  Ref<Component> clickable;  // the click handler under the press
  Ref<Component> dragger;    // the drag handler under the press
};

// Drags are as long as on a 160 dpi screen where they are this many pixels.
constexpr float DragThresholdAt160Dpi = 10.0f;
constexpr float ReferenceDpi = 160.0f;

PointerState& pointer() {
  static PointerState state;
  return state;
}

// The canvas whose sorting decides where a graphic is drawn: the nearest one above it that
// overrides sorting, else its root canvas.
// The top-most enabled canvas at or above the canvas (walked without allocating).
const Canvas* rootOf(const Canvas& canvas) {
  const Canvas* root = &canvas;
  for (const Transform* at = canvas.transform()->parent(); at; at = at->parent()) {
    for (Component* component : at->gameObject()->components()) {
      auto* found = dynamic_cast<Canvas*>(component);
      if (found && found->isActiveAndEnabled()) root = found;
    }
  }
  return root;
}

const Canvas* sortingCanvas(const Canvas& canvas) {
  for (const Transform* at = canvas.transform(); at; at = at->parent()) {
    for (Component* component : at->gameObject()->components()) {
      auto* found = dynamic_cast<Canvas*>(component);
      if (found && found->isActiveAndEnabled() && found->overrideSorting()) return found;
    }
  }
  return rootOf(canvas);
}

// Whether taps reach graphics sorted by that canvas: a nested canvas that overrides its
// sorting takes them only through an enabled touch receiver on its object.
bool receivesTaps(const Canvas& sorting) {
  if (!sorting.overrideSorting() || rootOf(sorting) == &sorting) return true;
  for (Component* component : sorting.gameObject()->components()) {
    auto* receiver = dynamic_cast<TouchReceiver*>(component);
    if (receiver && receiver->isActiveAndEnabled() && !receiver->isDestroying()) return true;
  }
  return false;
}

const Camera* cameraOf(const Canvas& root) {
  switch (root.renderMode()) {
    case RenderMode::ScreenSpaceOverlay: return nullptr;
    case RenderMode::ScreenSpaceCamera: return root.worldCamera();
    case RenderMode::WorldSpace: return root.worldCamera() ? root.worldCamera() : Camera::main();
  }
  return nullptr;
}

Rect screenRectOn(const RectTransform& rect, const Camera* camera) {
  std::array<Vector3, 4> corners = rect.getWorldCorners();
  float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    Vector3 screen = camera ? camera->worldToScreenPoint(corners[i]) : corners[i];
    if (i == 0 || screen.x < xMin) xMin = screen.x;
    if (i == 0 || screen.y < yMin) yMin = screen.y;
    if (i == 0 || screen.x > xMax) xMax = screen.x;
    if (i == 0 || screen.y > yMax) yMax = screen.y;
  }
  return Rect::minMaxRect(xMin, yMin, xMax, yMax);
}

// One raycast target as the cache keeps it: where it is drawn and, once asked for, the
// screen rectangle it covers.
struct Target {
  Graphic* graphic = nullptr;
  const RectTransform* rect = nullptr;
  const Camera* camera = nullptr;  // the camera its root canvas is seen through; none on an overlay
  int overlay = 0;
  int sortingOrder = 0;
  bool receivesTaps = true;  // false under a nested sorting canvas without a touch receiver
  std::size_t pathBegin = 0;  // scene, root, then sibling indices down to the graphic, in paths
  std::size_t pathEnd = 0;
  std::size_t enabledIndex = 0;  // place in Graphic::activeGraphics(): the tie-breaker
  const RectTransform* mask = nullptr;  // the nearest RectMask2D's rectangle; none without one
  const Camera* maskCamera = nullptr;
  Rect screen;
  Rect maskScreen;
  std::uint64_t screenAt = 0;  // the layout count `screen` was computed at; 0: not yet

  void updateScreen(std::uint64_t layout) {
    if (screenAt == layout) return;
    screen = screenRectOn(*rect, camera);
    if (mask) maskScreen = screenRectOn(*mask, maskCamera);
    screenAt = layout;
  }
};

// The rectangle of the nearest enabled RectMask2D at or above the graphic. Masks turned on
// or off, added or removed move the order count, so the cache finds them again.
const RectTransform* maskOf(const Graphic& graphic) {
  for (const Transform* at = graphic.transform(); at; at = at->parent()) {
    for (Component* component : at->gameObject()->components()) {
      auto* mask = dynamic_cast<RectMask2D*>(component);
      if (mask && mask->isActiveAndEnabled()) return dynamic_cast<const RectTransform*>(at);
    }
  }
  return nullptr;
}

// The enabled graphics under a canvas, top-most first (the order taps search; a frame draws
// it from the other end), and the screen rectangles asked for so far. Rebuilt when the
// order count moves; a rectangle is recomputed when the layout count moved since it was
// computed. The lists keep their capacity, so a tap allocates nothing once they have grown.
// Whether a target is one now (raycastTarget, destroying, a canvas group turning raycasts
// off) is asked at every tap, not kept.
struct TargetCache {
  std::vector<Target> targets;
  std::vector<int> paths;
  std::uint64_t orderAt = 0;

  bool drawnAbove(const Target& a, const Target& b) const {
    if (a.overlay != b.overlay) return a.overlay > b.overlay;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    // A parent's path is a prefix of its children's: drawn first, so below them.
    const auto pathA = paths.begin() + static_cast<std::ptrdiff_t>(a.pathBegin);
    const auto pathB = paths.begin() + static_cast<std::ptrdiff_t>(b.pathBegin);
    const auto endA = paths.begin() + static_cast<std::ptrdiff_t>(a.pathEnd);
    const auto endB = paths.begin() + static_cast<std::ptrdiff_t>(b.pathEnd);
    if (std::lexicographical_compare(pathB, endB, pathA, endA)) return true;
    if (std::lexicographical_compare(pathA, endA, pathB, endB)) return false;
    return a.enabledIndex < b.enabledIndex;  // the same place: the one enabled first
  }

  void appendPath(const Graphic& graphic) {
    const std::size_t begin = paths.size();
    const Transform* at = graphic.transform();
    for (; at->parent(); at = at->parent()) paths.push_back(at->getSiblingIndex());
    const GameObject* root = at->gameObject();
    const std::vector<Scene*>& scenes = World::loadedScenes();
    Scene* scene = root->scene();
    const auto& roots = scene->getRootGameObjects();
    paths.push_back(static_cast<int>(std::find(roots.begin(), roots.end(), root) - roots.begin()));
    paths.push_back(static_cast<int>(std::find(scenes.begin(), scenes.end(), scene) - scenes.begin()));
    std::reverse(paths.begin() + static_cast<std::ptrdiff_t>(begin), paths.end());
  }

  void refresh() {
    if (orderAt == SceneChanges::order()) return;
    targets.clear();
    paths.clear();
    const std::vector<Graphic*>& graphics = Graphic::activeGraphics();
    for (std::size_t i = 0; i < graphics.size(); ++i) {
      Graphic* graphic = graphics[i];
      const Canvas* canvas = graphic->canvas();
      const RectTransform* rect = graphic->rectTransform();
      if (!canvas || !rect) continue;
      const Canvas* sorting = sortingCanvas(*canvas);
      Target target;
      target.graphic = graphic;
      target.rect = rect;
      target.camera = cameraOf(*rootOf(*canvas));
      target.overlay = rootOf(*sorting)->renderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0;
      target.sortingOrder = sorting->sortingOrder();
      target.receivesTaps = receivesTaps(*sorting);
      target.pathBegin = paths.size();
      appendPath(*graphic);
      target.pathEnd = paths.size();
      target.enabledIndex = i;
      target.mask = maskOf(*graphic);
      if (target.mask) {
        const Canvas* maskCanvas = target.mask->getComponentInParent<Canvas>();
        target.maskCamera = maskCanvas ? cameraOf(*rootOf(*maskCanvas)) : nullptr;
      }
      targets.push_back(target);
    }
    std::sort(targets.begin(), targets.end(), [this](const Target& a, const Target& b) { return drawnAbove(a, b); });
    orderAt = SceneChanges::order();
  }

  // Calls hit(graphic) for each target under the point, top-most first, until it returns false.
  template <class Hit>
  void forEachHit(Vector2 screenPoint, Hit&& hit) {
    refresh();
    const std::uint64_t layout = SceneChanges::layout();
    for (Target& target : targets) {
      if (!target.receivesTaps || !target.graphic->raycastTarget() || target.graphic->isDestroying()) continue;
      target.updateScreen(layout);
      if (!target.screen.contains(screenPoint)) continue;
      if (target.mask && !target.maskScreen.contains(screenPoint)) continue;
      if (!CanvasGroup::allowsRaycasts(*target.graphic->gameObject())) continue;
      if (!hit(target.graphic)) return;
    }
  }
};

TargetCache& targetCache() {
  static TargetCache cache;
  return cache;
}

Button* findActiveButton(std::string_view name) {
  for (Scene* scene : World::loadedScenes()) {
    for (GameObject* root : scene->getRootGameObjects()) {
      for (Button* button : root->getComponentsInChildren<Button>()) {
        if (button->name() == name && button->isActiveAndEnabled()) return button;
      }
    }
  }
  return nullptr;
}

}  // namespace

void EventSystem::install() {
  PointerState& state = pointer();
  if (state.installed) return;
  state.installed = true;
  Runtime::addHook(FramePhase::Input, &EventSystem::processInput);
}

std::vector<Graphic*> EventSystem::raycastAll(Vector2 screenPoint) {
  std::vector<Graphic*> found;
  targetCache().forEachHit(screenPoint, [&](Graphic* graphic) {
    found.push_back(graphic);
    return true;
  });
  return found;
}

void EventSystem::drawOrder(std::vector<Graphic*>& graphics, std::vector<std::optional<Rect>>* clips) {
  TargetCache& cache = targetCache();
  cache.refresh();
  graphics.clear();
  if (clips) clips->clear();
  const std::uint64_t layout = SceneChanges::layout();
  for (auto at = cache.targets.rbegin(); at != cache.targets.rend(); ++at) {
    if (at->graphic->isDestroying()) continue;
    graphics.push_back(at->graphic);
    if (!clips) continue;
    if (!at->mask) {
      clips->emplace_back();
      continue;
    }
    at->updateScreen(layout);
    clips->emplace_back(at->maskScreen);
  }
}

Graphic* EventSystem::raycast(Vector2 screenPoint) {
  Graphic* top = nullptr;
  targetCache().forEachHit(screenPoint, [&](Graphic* graphic) {
    top = graphic;
    return false;
  });
  return top;
}

Button* EventSystem::buttonOf(const Graphic& target) {
  for (const Transform* at = target.transform(); at; at = at->parent()) {
    for (Component* component : at->gameObject()->components()) {
      auto* button = dynamic_cast<Button*>(component);
      if (button && button->isActiveAndEnabled()) return button;
    }
  }
  return nullptr;
}

Rect EventSystem::screenRect(const RectTransform& rect) {
  const Canvas* canvas = rect.getComponentInParent<Canvas>();
  return screenRectOn(rect, canvas ? cameraOf(*rootOf(*canvas)) : nullptr);
}

std::optional<Vector2> EventSystem::buttonCenter(std::string_view name) {
  Button* button = findActiveButton(name);
  if (!button) return std::nullopt;
  const auto* rect = dynamic_cast<const RectTransform*>(button->transform());
  if (!rect) return std::nullopt;
  return screenRect(*rect).center();
}

bool EventSystem::tapButton(std::string_view name) {
  std::optional<Vector2> center = buttonCenter(name);
  if (!center) return false;
  Graphic* target = raycast(*center);
  Button* button = findActiveButton(name);
  if (!target || handlerOf<PointerClickHandler>(*target->gameObject()) != button) return false;
  Input::tap(*center);
  return true;
}

const GameObject* EventSystem::targetObjectAt(Vector2 screenPoint) {
  Graphic* target = raycast(screenPoint);
  return target ? target->gameObject() : nullptr;
}

float EventSystem::dragThreshold() {
  return DragThresholdAt160Dpi * std::max(1.0f, Screen::dpi() / ReferenceDpi);
}

Vector3 EventSystem::screenToPlane(const RectTransform& rect, Vector2 screenPoint) {
  const Canvas* canvas = rect.getComponentInParent<Canvas>();
  const Camera* camera = canvas ? cameraOf(*rootOf(*canvas)) : nullptr;
  if (!camera) return {screenPoint.x, screenPoint.y, rect.position().z};
  const float depth = camera->worldToScreenPoint(rect.position()).z;
  return camera->screenToWorldPoint({screenPoint.x, screenPoint.y, depth});
}

void EventSystem::processInput() {
  for (const PointerEvent& event : Input::pointerEvents()) {
    // Pointer 0 is the finger the UI follows; the others are for the touch camera's pinch.
    if (event.pointerId != 0) continue;
    switch (event.action) {
      case PointerAction::Press: press(event.position); break;
      case PointerAction::Move: move(event.position); break;
      case PointerAction::Release: release(event.position); break;
    }
  }
  for (const WheelEvent& wheel : Input::wheelEvents()) scroll(wheel.position, wheel.notches);
}

void EventSystem::press(Vector2 position) {
  PointerState& state = pointer();
  Graphic* target = raycast(position);
  state.pressActive = true;
  state.dragged = false;
  state.pressPosition = position;
  state.clickable = target ? handlerOf<PointerClickHandler>(*target->gameObject()) : nullptr;
  state.dragger = target ? handlerOf<DragHandler>(*target->gameObject()) : nullptr;
  state.pressed = target ? handlerOf<PointerDownHandler>(*target->gameObject()) : nullptr;
  if (auto* down = dynamic_cast<PointerDownHandler*>(state.pressed.get())) down->onPointerDown({position, position, 0});
}

void EventSystem::move(Vector2 position) {
  PointerState& state = pointer();
  if (!state.pressActive) return;
  if (!state.dragged) {
    if ((position - state.pressPosition).magnitude() <= dragThreshold()) return;
    // The press is a drag from here on: it lets go of what it pressed and clicks nothing.
    state.dragged = true;
    Ref<Component> pressed = state.pressed;
    state.pressed = nullptr;
    state.clickable = nullptr;
    if (auto* up = dynamic_cast<PointerUpHandler*>(pressed.get())) up->onPointerUp({position, state.pressPosition, 0});
    if (auto* begin = dynamic_cast<BeginDragHandler*>(state.dragger.get())) {
      begin->onBeginDrag({position, state.pressPosition, 0});
    }
  }
  if (auto* drag = dynamic_cast<DragHandler*>(state.dragger.get())) drag->onDrag({position, state.pressPosition, 0});
}

void EventSystem::release(Vector2 position) {
  PointerState& state = pointer();
  if (!state.pressActive) return;
  const PointerEventData data{position, state.pressPosition, 0};
  Ref<Component> pressed = state.pressed;
  Ref<Component> pressedClickable = state.clickable;
  Ref<Component> dragger = state.dragger;
  const bool dragged = state.dragged;
  state.pressActive = false;
  state.dragged = false;
  state.pressed = nullptr;
  state.clickable = nullptr;
  state.dragger = nullptr;
  if (dragged) {
    if (auto* end = dynamic_cast<EndDragHandler*>(dragger.get())) end->onEndDrag(data);
    return;
  }
  Graphic* target = raycast(position);
  Component* clickable = target ? handlerOf<PointerClickHandler>(*target->gameObject()) : nullptr;
  if (auto* up = dynamic_cast<PointerUpHandler*>(pressed.get())) up->onPointerUp(data);
  if (clickable && pressedClickable.get() == clickable) {
    dynamic_cast<PointerClickHandler*>(clickable)->onPointerClick(data);
  }
}

void EventSystem::scroll(Vector2 position, float notches) {
  if (notches == 0.0f) return;
  if (auto* handler = dynamic_cast<ScrollHandler*>(handlerAt<ScrollHandler>(position))) {
    handler->onScroll({position, position, 0}, notches);
  }
}

}  // namespace engine
