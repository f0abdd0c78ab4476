/*
 * Converts screen, viewport and world points to canvas positions, and attaches, stretches, greys
 * and measures UI objects. The methods share no state and act directly on the objects passed in.
 * Screen points are first scaled to viewport shares and then take the viewport path, while world
 * points go through the camera and respect the canvas's pivot. These conversions read the canvas's
 * size delta as its size.
 */
#include "framework/core/helpers/CanvasHelper.h"

#include <algorithm>
#include <memory>

#include "engine/runtime/Input.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace Tamlib {

engine::Vector3 CanvasHelper::mouseToScreenSpacePosition(const engine::Canvas& canvas) {
  const engine::Camera* camera = canvas.worldCamera();
  if (!camera) return engine::Vector3::zero();
  engine::Vector2 pointer = engine::Input::mousePosition();
  // The plane distance serves as depth, which puts the world point on the plane the canvas is
  // drawn on.
  return camera->screenToWorldPoint({pointer.x, pointer.y, canvas.planeDistance()});
}

void CanvasHelper::setParent(engine::Transform* parent, engine::Transform* child, bool isFullScreen,
                             bool resetLocalPosition, bool resetLocalScale,
                             bool resetLocalRotation) {
  if (!child) return;
  child->setParent(parent, true);
  if (resetLocalPosition) child->setLocalPosition(engine::Vector3::zero());
  if (resetLocalScale) child->setLocalScale(engine::Vector3::one());
  if (resetLocalRotation) child->setLocalRotation(engine::Quaternion::identity());
  // Runs after the resets so that the anchors and offsets have the last word on the rectangle.
  if (isFullScreen) setFullScreen(child);
}

void CanvasHelper::setFullScreen(engine::Transform* object) {
  auto* rect = dynamic_cast<engine::RectTransform*>(object);
  if (!rect) return;
  rect->setAnchorMin(engine::Vector2::zero());
  rect->setAnchorMax(engine::Vector2::one());
  rect->setOffsetMin(engine::Vector2::zero());
  rect->setOffsetMax(engine::Vector2::zero());
}

void CanvasHelper::setFront(engine::Transform* parent, engine::Transform* child) {
  if (!child) return;
  // Detaching first makes the next call a real change of parent even when the child already sits
  // under it, which is what moves it to the end.
  child->setParent(nullptr, true);
  child->setParent(parent, true);
  child->setLocalPosition(engine::Vector3::zero());
  child->setLocalScale(engine::Vector3::one());
}

engine::Vector2 CanvasHelper::worldToCanvasPosition(const engine::Camera& camera,
                                                    const engine::RectTransform& canvasRect,
                                                    engine::Vector3 worldPosition) {
  const engine::Vector3 viewport = camera.worldToViewportPoint(worldPosition);
  const engine::Vector2 size = canvasRect.sizeDelta();
  const engine::Vector2 pivot = canvasRect.pivot();
  // Subtracting the pivot's share measures the result from the pivot: size 1000 x 500, pivot (0.5,
  // 0.5) and viewport (0.75, 0.5) give (250, 0). The depth in viewport.z is not used, so the
  // result does not tell whether the point lies in front of the camera.
  return {viewport.x * size.x - size.x * pivot.x, viewport.y * size.y - size.y * pivot.y};
}

engine::Vector2 CanvasHelper::worldToCanvasPosition(const engine::Camera& camera,
                                                    const engine::RectTransform& canvasRect,
                                                    engine::Vector3 worldPosition,
                                                    engine::RectTransform& uiObject) {
  engine::Vector2 position = worldToCanvasPosition(camera, canvasRect, worldPosition);
  uiObject.setAnchoredPosition(position);
  return position;
}

engine::Vector3 CanvasHelper::ScreenToCanvasPosition(const engine::RectTransform& canvasRect,
                                                     engine::Vector3 screenPosition) {
  // Pixels become shares of the screen: on 1920 x 1080, pixel (1440, 540) turns into (0.75, 0.5).
  // The incoming z is dropped.
  return viewportToCanvasPosition(
      canvasRect, {screenPosition.x / static_cast<float>(engine::Screen::width()),
                   screenPosition.y / static_cast<float>(engine::Screen::height()), 0.0f});
}

engine::Vector3 CanvasHelper::viewportToCanvasPosition(const engine::RectTransform& canvasRect,
                                                       engine::Vector3 viewportPosition) {
  const engine::Vector2 size = canvasRect.sizeDelta();
  // On an 800 x 600 canvas, (0.75, 0.5) gives (200, 0, 0). The pivot is not consulted, so this
  // agrees with worldToCanvasPosition only for a pivot of (0.5, 0.5).
  return {(viewportPosition.x - 0.5f) * size.x, (viewportPosition.y - 0.5f) * size.y, 0.0f};
}

void CanvasHelper::setGrayScale(engine::Image& image, float value) {
  // Each call makes a material of its own, so the amount set here does not reach other images.
  auto material = std::make_shared<engine::Material>("Tamlib/UIGrayScale");
  material->setFloat("_GrayScaleAmount", value);
  image.setMaterial(std::move(material));
}

engine::Vector2 CanvasHelper::getTextPreferredSize(const engine::Text& text, std::string_view str,
                                                   engine::Vector3 margin) {
  const engine::RectTransform* rect = text.rectTransform();
  const engine::Vector2 area = rect ? rect->rect().size() : engine::Vector2::zero();
  const engine::Vector2 limit = rect ? rect->sizeDelta() : engine::Vector2::zero();
  const engine::Vector2 preferred = text.preferredSize(str, area);
  // The margin is added after the cap, so the result can exceed the size delta: preferred 300 x
  // 40, limit 200 x 50 and margin (10, 5) give (210, 45). Without a rectangle the limit is zero.
  return {margin.x + std::min(preferred.x, limit.x), margin.y + std::min(preferred.y, limit.y)};
}

}  // namespace Tamlib
