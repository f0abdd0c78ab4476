#pragma once

#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Vector3.h"
#include "engine/objects/GameObject.h"

namespace engine {

// A half-line from an origin along a unit direction.
struct Ray {
  Vector3 origin;
  Vector3 direction;
  Vector3 getPoint(float distance) const { return origin + direction * distance; }
};

// A camera looking along its transform's forward axis. It draws nothing here; it converts
// between world points, viewport points (0 to 1 across its view, z = depth in world units
// in front of the camera) and screen points (pixels).
class Camera : public MonoBehaviour {
 public:
  static constexpr const char* MainCameraTag = "MainCamera";

  // The first enabled camera tagged "MainCamera", or none.
  static Camera* main();
  // The enabled cameras, in the order they were enabled.
  static const std::vector<Camera*>& allCameras();

  float fieldOfView() const { return m_fieldOfView; }  // vertical, degrees
  void setFieldOfView(float degrees) {
    m_fieldOfView = degrees;
    SceneChanges::layoutChanged();
  }
  // Width over height; follows the pixel rectangle until set.
  float aspect() const;
  void setAspect(float aspect) {
    m_aspect = aspect;
    SceneChanges::layoutChanged();
  }
  void resetAspect() {
    m_aspect = 0.0f;
    SceneChanges::layoutChanged();
  }
  bool orthographic() const { return m_orthographic; }
  void setOrthographic(bool orthographic) {
    m_orthographic = orthographic;
    SceneChanges::layoutChanged();
  }
  // Half the view's height in world units, for an orthographic camera.
  float orthographicSize() const { return m_orthographicSize; }
  void setOrthographicSize(float size) {
    m_orthographicSize = size;
    SceneChanges::layoutChanged();
  }
  float nearClipPlane() const { return m_nearClipPlane; }
  void setNearClipPlane(float distance) {
    m_nearClipPlane = distance;
    SceneChanges::layoutChanged();
  }
  float farClipPlane() const { return m_farClipPlane; }
  void setFarClipPlane(float distance) {
    m_farClipPlane = distance;
    SceneChanges::layoutChanged();
  }
  float depth() const { return m_depth; }
  void setDepth(float depth) { m_depth = depth; }
  // The part of the screen drawn to, in fractions of the screen (0, 0, 1, 1 by default).
  Rect rect() const { return m_rect; }
  void setRect(Rect rect) {
    m_rect = rect;
    SceneChanges::layoutChanged();
  }
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;

  Vector3 worldToViewportPoint(Vector3 world) const;
  Vector3 viewportToWorldPoint(Vector3 viewport) const;
  Vector3 worldToScreenPoint(Vector3 world) const;
  Vector3 screenToWorldPoint(Vector3 screen) const;
  Vector3 viewportToScreenPoint(Vector3 viewport) const;
  Vector3 screenToViewportPoint(Vector3 screen) const;
  // From the near plane through the point, away from the camera.
  Ray viewportPointToRay(Vector3 viewport) const;
  Ray screenPointToRay(Vector3 screen) const;

  void onEnable() override;
  void onDisable() override;

 private:
  // Half the view's width and height at depth 1 (perspective) or in world units (orthographic).
  Vector2 halfExtent() const;

  float m_fieldOfView = 60.0f;
  float m_aspect = 0.0f;  // 0: follow the pixel rectangle
  bool m_orthographic = false;
  float m_orthographicSize = 5.0f;
  float m_nearClipPlane = 0.3f;
  float m_farClipPlane = 1000.0f;
  float m_depth = 0.0f;
  Rect m_rect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
