#pragma once

#include <optional>

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/objects/MonoBehaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Camera.h"

namespace engine {

class TouchInputController;

// The touch rig's camera control: each update it reads the gesture of the
// TouchInputController on its object and moves its object (a perspective Camera on it
// converts screen points) over the ground, the plane y = groundLevel.
// - A drag pans: the camera moves parallel to the ground, keeping its height and rotation,
//   so that the ground point that was under the finger stays under it.
// - A pinch zooms: the camera moves along its view so that its distance to the focus point
//   (where the centre of its view meets the ground) becomes that distance divided by the
//   pinch ratio, held within zoomMin..zoomMax.
// - After each pan or zoom the pan boundary holds it: the rectangle boundaryMin..boundaryMax
//   on the ground (x = world x, y = world z). In Default mode the focus point is held inside
//   it; in ClampPosition mode the camera's own position is.
// The rig only moves the camera for a gesture: a pose that others give the camera (a focus,
// a virtual-camera blend, game code) stays until the next drag or pinch, and is the pose
// that gesture starts from. Disabled, or without an input controller or a Camera on its
// object, it moves nothing. A view that does not meet the ground (looking at or above the
// horizon) neither pans nor zooms.
class TouchCamera : public MonoBehaviour {
 public:
  enum class BoundaryMode { Default, ClampPosition };

  float groundLevel() const { return m_groundLevel; }
  void setGroundLevel(float y) { m_groundLevel = y; }

  float zoomMin() const { return m_zoomMin; }
  float zoomMax() const { return m_zoomMax; }
  // The limits are put in order when given the wrong way round.
  void setZoomLimits(float min, float max);
  // The distance from the camera to its focus point; none when its view misses the ground.
  std::optional<float> zoom() const;

  Vector2 boundaryMin() const { return m_boundaryMin; }
  void setBoundaryMin(Vector2 corner) { m_boundaryMin = corner; }
  Vector2 boundaryMax() const { return m_boundaryMax; }
  void setBoundaryMax(Vector2 corner) { m_boundaryMax = corner; }
  BoundaryMode boundaryMode() const { return m_boundaryMode; }
  void setBoundaryMode(BoundaryMode mode) { m_boundaryMode = mode; }

  void update() override;

 private:
  // Where the ray meets the ground, in front of its origin.
  std::optional<Vector3> groundPoint(const Ray& ray) const;
  std::optional<Vector3> groundPointAt(const Camera& camera, Vector2 screenPoint) const;
  std::optional<Vector3> focusPoint() const;
  void pan(const Camera& camera, Vector2 from, Vector2 to);
  void zoomBy(float ratio);
  void holdInBoundary();

  float m_groundLevel = 0.0f;
  float m_zoomMin = 10.0f;
  float m_zoomMax = 100.0f;
  Vector2 m_boundaryMin{-100.0f, -100.0f};
  Vector2 m_boundaryMax{100.0f, 100.0f};
  BoundaryMode m_boundaryMode = BoundaryMode::Default;
  Ref<TouchInputController> m_input;
  Ref<Camera> m_camera;
};

}  // namespace engine
