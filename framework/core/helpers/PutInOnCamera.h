#pragma once

#include "engine/base/Vector3.h"
#include "engine/objects/Ref.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Tamlib {

// Turns a camera, a little each frame, so that a target stays within a share of its view.
class PutInOnCamera {
 public:
  enum class eType { Width = 1, Height = 2, All = 3 };

  // horizontalFovBound is the share of the view (0 to 1) the target may wander in, on both
  // axes; moveAccel scales how fast the camera turns back toward it.
  void initialize(engine::Camera* camera, engine::GameObject* target, eType type,
                  float horizontalFovBound, float moveAccel);
  // Called by the owner once per frame.
  void update();
  // Turn about the vertical axis (e.y) toward the target when it lies outside the bound.
  void putInOnWidth(engine::Vector3 cameraForward, engine::Vector3 cameraToTargetDir,
                    engine::Vector3& cameraEuler) const;
  // Turn about the horizontal axis (e.x) likewise.
  void putInOnHeight(engine::Vector3 cameraForward, engine::Vector3 cameraToTargetDir,
                     engine::Vector3& cameraEuler) const;

  float boundVerticalFov() const { return m_boundVerticalFov; }
  float boundHorizontalFov() const { return m_boundHorizontalFov; }

 private:
  engine::Ref<engine::Camera> m_camera;
  engine::Ref<engine::GameObject> m_target;
  eType m_type = eType::Width;
  float m_boundVerticalFov = 0.0f;
  float m_boundHorizontalFov = 0.0f;
  float m_moveAccel = 0.0f;
};

}  // namespace Tamlib
