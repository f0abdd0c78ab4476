/*
 * Turns a frame's drag and pinch into moves of the object's transform, working from the points
 * where view rays meet the horizontal ground plane. update() pans first, then zooms, then applies
 * the boundary, and each step starts from the position the one before it left. A ray that misses
 * the ground gives an empty optional, and the step that needed it is dropped.
 */
#include "engine/motion/TouchCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/motion/TouchInputController.h"

namespace engine {

void TouchCamera::setZoomLimits(float min, float max) {
  m_zoomMin = std::min(min, max);
  m_zoomMax = std::max(min, max);
}

std::optional<Vector3> TouchCamera::groundPoint(const Ray& ray) const {
  // Rays parallel to the ground, or that leave it behind, meet it nowhere in front.
  if (std::fabs(ray.direction.y) < 1e-6f) return std::nullopt;
  // From height 10 over ground 0, a direction with y = -0.5 meets the ground 20 along the ray. A
  // plane behind the origin gives a negative distance, refused below along with zero and NaN.
  const float distance = (m_groundLevel - ray.origin.y) / ray.direction.y;
  if (!(distance > 0.0f)) return std::nullopt;
  return ray.getPoint(distance);
}

std::optional<Vector3> TouchCamera::groundPointAt(const Camera& camera, Vector2 screenPoint) const {
  return groundPoint(camera.screenPointToRay({screenPoint.x, screenPoint.y, 0.0f}));
}

std::optional<Vector3> TouchCamera::focusPoint() const {
  return groundPoint({transform()->position(), transform()->forward()});
}

std::optional<float> TouchCamera::zoom() const {
  std::optional<Vector3> focus = focusPoint();
  if (!focus) return std::nullopt;
  return Vector3::distance(transform()->position(), *focus);
}

void TouchCamera::update() {
  if (!m_input) m_input = getComponent<TouchInputController>();
  if (!m_camera) m_camera = getComponent<Camera>();
  const TouchInputController* input = m_input.get();
  const Camera* camera = m_camera.get();
  if (!input || !camera) return;
  const TouchGesture& gesture = input->gesture();
  // The exact comparison works because the ratio starts each frame at 1 and only a pinch
  // multiplies it.
  if (!gesture.dragged && gesture.pinchRatio == 1.0f) return;
  if (gesture.dragged) pan(*camera, gesture.dragFrom, gesture.dragTo);
  if (gesture.pinchRatio != 1.0f) zoomBy(gesture.pinchRatio);
  holdInBoundary();
}

void TouchCamera::pan(const Camera& camera, Vector2 from, Vector2 to) {
  // Both rays are cast from the pose before the move. If the finger grabbed x = 3 and is now over
  // x = 5, the camera moves by -2, which brings x = 3 back under it.
  std::optional<Vector3> grabbed = groundPointAt(camera, from);
  std::optional<Vector3> under = groundPointAt(camera, to);
  if (!grabbed || !under) return;
  // Both points lie on the ground, so the move keeps the camera's height.
  transform()->setPosition(transform()->position() + (*grabbed - *under));
}

void TouchCamera::zoomBy(float ratio) {
  std::optional<Vector3> focus = focusPoint();
  if (!focus || !(ratio > 0.0f)) return;
  const float distance = Vector3::distance(transform()->position(), *focus);
  // From 40 away, a ratio of 2 gives 20; a ratio of 0.25 would give 160 and is held at the default
  // limit of 100.
  const float zoomed = Mathf::clamp(distance / ratio, m_zoomMin, m_zoomMax);
  transform()->setPosition(*focus - transform()->forward() * zoomed);
}

void TouchCamera::holdInBoundary() {
  Vector3 held = transform()->position();
  if (m_boundaryMode == BoundaryMode::Default) {
    std::optional<Vector3> point = focusPoint();
    if (!point) return;
    held = *point;
  }
  // The rotation and height stay the same, so shifting the camera shifts its focus point equally:
  // a focus at x = 130 with a maximum of 100 moves the camera by -30.
  const Vector3 clamped(Mathf::clamp(held.x, m_boundaryMin.x, m_boundaryMax.x), held.y,
                        Mathf::clamp(held.z, m_boundaryMin.y, m_boundaryMax.y));
  if (clamped == held) return;
  transform()->setPosition(transform()->position() + (clamped - held));
}

}  // namespace engine
