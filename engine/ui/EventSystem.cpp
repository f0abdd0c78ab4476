#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cstdint>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

struct PointerState {
  bool installed = false;
  bool pressActive = false;
  Vector2 pressPosition;
  Ref<Component> pressed;    // got the press (a down handler)
  Ref<Component> clickable;  // the click handler under the press
};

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

const Camera* cameraOf(const Canvas& root) {
  switch (root.renderMode()) {
    case RenderMode::ScreenSpaceOverlay: return nullptr;
    case RenderMode::ScreenSpaceCamera: return root.worldCamera();
    case RenderMode::WorldSpace: return root.worldCamera() ? root.worldCamera() : Camera::main();
  }
  return nullptr;
}

struct DrawKey {
  int overlay = 0;
  int sortingOrder = 0;
  std::vector<int> path;  // scene, root, then sibling indices down to the graphic

  bool operator<(const DrawKey& other) const {
    if (overlay != other.overlay) return overlay < other.overlay;
    if (sortingOrder != other.sortingOrder) return sortingOrder < other.sortingOrder;
    return path < other.path;  // a parent's path is a prefix of its children's: drawn first
  }
};

DrawKey drawKey(const Graphic& graphic, const Canvas& sorting) {
  DrawKey key;
  key.overlay = rootOf(sorting)->renderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0;
  key.sortingOrder = sorting.sortingOrder();
  const Transform* at = graphic.transform();
  for (; at->parent(); at = at->parent()) key.path.push_back(at->getSiblingIndex());
  const GameObject* root = at->gameObject();
  const std::vector<Scene*>& scenes = World::loadedScenes();
  Scene* scene = root->scene();
  const auto& roots = scene->getRootGameObjects();
  key.path.push_back(static_cast<int>(std::find(roots.begin(), roots.end(), root) - roots.begin()));
  key.path.push_back(static_cast<int>(std::find(scenes.begin(), scenes.end(), scene) - scenes.begin()));
  std::reverse(key.path.begin(), key.path.end());
  return key;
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

// Sorts graphics with their draw keys top-most first; graphics in the same place keep their
// enabled order, the first enabled on top.
void sortTopMostFirst(std::vector<std::pair<DrawKey, Graphic*>>& graphics, std::vector<Graphic*>& sorted) {
  std::stable_sort(graphics.begin(), graphics.end(), [](const auto& a, const auto& b) { return b.first < a.first; });
  sorted.clear();
  sorted.reserve(graphics.size());
  for (auto& graphic : graphics) sorted.push_back(graphic.second);
}

}  // namespace

void EventSystem::install() {
  PointerState& state = pointer();
  if (state.installed) return;
  state.installed = true;
  Runtime::addHook(FramePhase::Input, &EventSystem::processInput);
}

std::vector<Graphic*> EventSystem::raycastAll(Vector2 screenPoint) {
  std::vector<std::pair<DrawKey, Graphic*>> hits;
  for (Graphic* graphic : Graphic::activeGraphics()) {
    if (!graphic->raycastTarget() || graphic->isDestroying()) continue;
    const Canvas* canvas = graphic->canvas();
    const RectTransform* rect = graphic->rectTransform();
    if (!canvas || !rect) continue;
    if (!screenRectOn(*rect, cameraOf(*rootOf(*canvas))).contains(screenPoint)) continue;
    if (!CanvasGroup::allowsRaycasts(*graphic->gameObject())) continue;
    hits.emplace_back(drawKey(*graphic, *sortingCanvas(*canvas)), graphic);
  }
  std::vector<Graphic*> found;
  sortTopMostFirst(hits, found);
  return found;
}

void EventSystem::drawOrder(std::vector<Graphic*>& graphics) {
  std::vector<std::pair<DrawKey, Graphic*>> drawn;
  for (Graphic* graphic : Graphic::activeGraphics()) {
    if (graphic->isDestroying()) continue;
    const Canvas* canvas = graphic->canvas();
    if (!canvas || !graphic->rectTransform()) continue;
    drawn.emplace_back(drawKey(*graphic, *sortingCanvas(*canvas)), graphic);
  }
  sortTopMostFirst(drawn, graphics);
  std::reverse(graphics.begin(), graphics.end());
}

Graphic* EventSystem::raycast(Vector2 screenPoint) {
  std::vector<Graphic*> hits = raycastAll(screenPoint);
  return hits.empty() ? nullptr : hits.front();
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

void EventSystem::processInput() {
  PointerState& state = pointer();
  for (const PointerEvent& event : Input::pointerEvents()) {
    // Taps come from pointer 0's presses and releases; moves and other fingers are for
    // drag readers such as the touch camera.
    if (event.pointerId != 0 || event.action == PointerAction::Move) continue;
    Graphic* target = raycast(event.position);
    Component* clickable = target ? handlerOf<PointerClickHandler>(*target->gameObject()) : nullptr;
    PointerEventData data{event.position, event.action == PointerAction::Press ? event.position : state.pressPosition, 0};
    if (event.action == PointerAction::Press) {
      state.pressActive = true;
      state.pressPosition = event.position;
      state.clickable = clickable;
      state.pressed = target ? handlerOf<PointerDownHandler>(*target->gameObject()) : nullptr;
      if (Component* down = state.pressed.get()) dynamic_cast<PointerDownHandler*>(down)->onPointerDown(data);
      continue;
    }
    if (!state.pressActive) continue;
    Ref<Component> pressed = state.pressed;
    Ref<Component> pressedClickable = state.clickable;
    state.pressActive = false;
    state.pressed = nullptr;
    state.clickable = nullptr;
    if (auto* up = dynamic_cast<PointerUpHandler*>(pressed.get())) up->onPointerUp(data);
    if (clickable && pressedClickable.get() == clickable) {
      dynamic_cast<PointerClickHandler*>(clickable)->onPointerClick(data);
    }
  }
}

}  // namespace engine
