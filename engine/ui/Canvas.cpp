/*
 * Keeps a root canvas's rectangle laid over the screen or its camera's view. The setters store a
 * value, report the change to SceneChanges and end in updateLayout, which returns early for
 * nested, inactive and world-space canvases. Otherwise it takes the pixel area, asks a scaler on
 * the same object for the factor, and writes anchors, size, position, rotation and scale to the
 * RectTransform.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

std::vector<Canvas*>& enabledCanvases() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

}  // namespace

void Canvas::awake() {
  // A canvas always has a rectangle.
  if (!dynamic_cast<RectTransform*>(transform())) gameObject()->addComponent<RectTransform>();
}

void Canvas::onEnable() {
  enabledCanvases().push_back(this);
  updateLayout();
}

void Canvas::onDisable() { std::erase(enabledCanvases(), this); }

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void Canvas::setRenderMode(RenderMode mode) {
  m_renderMode = mode;
  SceneChanges::orderChanged();
  updateLayout();
}

void Canvas::setWorldCamera(Camera* camera) {
  m_worldCamera = camera;
  SceneChanges::orderChanged();
  updateLayout();
}

void Canvas::setPlaneDistance(float distance) {
  m_planeDistance = distance;
  SceneChanges::layoutChanged();
  updateLayout();
}

void Canvas::setScaleFactor(float factor) {
  m_scaleFactor = factor;
  SceneChanges::layoutChanged();
  updateLayout();
}

bool Canvas::isRootCanvas() const {
  for (Transform* at = transform()->parent(); at; at = at->parent()) {
    for (Canvas* canvas : at->gameObject()->getComponents<Canvas>()) {
      if (canvas->isActiveAndEnabled()) return false;
    }
  }
  return true;
}

// Overwrites the result while climbing, so the highest enabled canvas wins; with none above, the
// result is this canvas, even when it is disabled itself.
Canvas* Canvas::rootCanvas() const {
  const Canvas* root = this;
  for (Transform* at = transform()->parent(); at; at = at->parent()) {
    for (Canvas* canvas : at->gameObject()->getComponents<Canvas>()) {
      if (canvas->isActiveAndEnabled()) root = canvas;
    }
  }
  return const_cast<Canvas*>(root);
}

void Canvas::updateLayout() {
  RectTransform* rect = rectTransform();
  if (!rect || !isActiveAndEnabled() || m_renderMode == RenderMode::WorldSpace || !isRootCanvas()) {
    return;
  }
  Camera* camera = m_renderMode == RenderMode::ScreenSpaceCamera ? m_worldCamera.get() : nullptr;
  const Rect pixels = camera ? camera->pixelRect()
                             : Rect(0.0f, 0.0f, static_cast<float>(Screen::width()),
                                    static_cast<float>(Screen::height()));
  if (auto* scaler = getComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled()) {
    // Written straight to the field: setScaleFactor would call updateLayout again, and the two
    // would recurse without end.
    m_scaleFactor = scaler->scaleFactorFor(pixels.size());
  }
  // A zero or negative factor is laid out as 1, since the size is divided by it; the stored value
  // stays as it was set.
  const float factor = m_scaleFactor > 0.0f ? m_scaleFactor : 1.0f;

  // With both anchors at the same point, the size delta is the full size of the rectangle and owes
  // nothing to a parent's.
  rect->setAnchorMin(Vector2::zero());
  rect->setAnchorMax(Vector2::zero());
  rect->setPivot({0.5f, 0.5f});
  rect->setSizeDelta(pixels.size() / factor);

  if (camera) {
    Transform* view = camera->transform();
    const float visibleHeight =
        camera->orthographic()
            ? 2.0f * camera->orthographicSize()
            : 2.0f * m_planeDistance * std::tan(camera->fieldOfView() * 0.5f * Mathf::Deg2Rad);
    // The rectangle is pixels.height / factor units high, and this scale stretches that to
    // visibleHeight. With an orthographic size of 5, 1000 pixels and a factor of 2, 500 units at
    // 0.02 cover 10 world units.
    const float worldPerUnit = pixels.height > 0.0f ? visibleHeight * factor / pixels.height : 0.0f;
    rect->setPosition(view->position() + view->forward() * m_planeDistance);
    rect->setRotation(view->rotation());
    rect->setLocalScale({worldPerUnit, worldPerUnit, worldPerUnit});
  } else {
    // Here one world unit is one pixel: the centred pivot goes to the middle of the screen, and
    // scaling by the factor undoes the division in the size.
    rect->setPosition({pixels.width * 0.5f, pixels.height * 0.5f, 0.0f});
    rect->setRotation(Quaternion::identity());
    rect->setLocalScale({factor, factor, factor});
  }
}

void Canvas::forceUpdateCanvases() {
  // Layout may enable nothing, but copy anyway: a canvas hook could change the list.
  std::vector<Canvas*> canvases = enabledCanvases();
  for (Canvas* canvas : canvases) canvas->updateLayout();
}

}  // namespace engine
