/*
 * Converts points between world, viewport and screen space and keeps the list of enabled cameras.
 * World and viewport points meet in view space through halfExtent, viewport and screen points
 * through pixelRect, and the world-to-screen conversions and the rays are chains of those steps.
 * Conversions cache nothing: they read the transform, the settings and the screen size at each
 * call.
 */
#include "engine/ui/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

std::vector<Camera*>& enabledCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

}  // namespace

Camera* Camera::main() {
  for (Camera* camera : enabledCameras()) {
    if (camera->compareTag(MainCameraTag)) return camera;
  }
  return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return enabledCameras(); }

void Camera::onEnable() { enabledCameras().push_back(this); }

void Camera::onDisable() { std::erase(enabledCameras(), this); }

Rect Camera::pixelRect() const {
  const float width = static_cast<float>(Screen::width());
  const float height = static_cast<float>(Screen::height());
  return {m_rect.x * width, m_rect.y * height, m_rect.width * width, m_rect.height * height};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
  if (m_aspect > 0.0f) return m_aspect;
  Rect pixels = pixelRect();
  // A rectangle without height counts as square, which avoids a division by zero.
  return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

// A 60 degree field of view gives tan(30 degrees), about 0.577, at depth 1, so perspective callers
// must multiply by the depth themselves.
Vector2 Camera::halfExtent() const {
  const float halfHeight = m_orthographic ? m_orthographicSize
                                          : std::tan(m_fieldOfView * 0.5f * Mathf::Deg2Rad);
  return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::worldToViewportPoint(Vector3 world) const {
  const Vector3 view = Quaternion::inverse(transform()->rotation()) * (world - transform()->position());
  const Vector2 half = halfExtent();
  // An orthographic view is equally wide at every depth, so 1 leaves the extent as it is. In
  // perspective, x and y place a point in the view only when view.z is above 0.
  const float depth = m_orthographic ? 1.0f : view.z;
  return {0.5f + 0.5f * view.x / (depth * half.x), 0.5f + 0.5f * view.y / (depth * half.y), view.z};
}

Vector3 Camera::viewportToWorldPoint(Vector3 viewport) const {
  const Vector2 half = halfExtent();
  const float depth = m_orthographic ? 1.0f : viewport.z;
  // Maps 0..1 to -1..1 around the view's centre: a viewport x of 0.75 becomes 0.5, halfway from
  // the centre to the right edge.
  const Vector3 view((viewport.x * 2.0f - 1.0f) * half.x * depth,
                     (viewport.y * 2.0f - 1.0f) * half.y * depth, viewport.z);
  return transform()->position() + transform()->rotation() * view;
}

Vector3 Camera::viewportToScreenPoint(Vector3 viewport) const {
  Rect pixels = pixelRect();
  return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::screenToViewportPoint(Vector3 screen) const {
  Rect pixels = pixelRect();
  return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const {
  return viewportToScreenPoint(worldToViewportPoint(world));
}

Vector3 Camera::screenToWorldPoint(Vector3 screen) const {
  return viewportToWorldPoint(screenToViewportPoint(screen));
}

Ray Camera::viewportPointToRay(Vector3 viewport) const {
  const Vector3 origin = viewportToWorldPoint({viewport.x, viewport.y, m_nearClipPlane});
  if (m_orthographic) return {origin, transform()->forward()};
  // Perspective rays fan out from the camera's position, so the direction needs a near plane at a
  // distance other than 0.
  return {origin, (origin - transform()->position()).normalized()};
}

Ray Camera::screenPointToRay(Vector3 screen) const {
  return viewportPointToRay(screenToViewportPoint(screen));
}

}  // namespace engine
