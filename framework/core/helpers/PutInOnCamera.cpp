/*
 * Keeps a target inside an angular bound around the camera's forward direction by correcting the
 * camera's Euler angles a little per update. Initializing stores the two objects and works out a
 * bound for each axis. Each update then measures how far the target lies off-centre, lets the
 * enabled axes adjust one shared set of angles, and writes it back once. Until a camera and a
 * target are set, updating does nothing.
 */
#include "framework/core/helpers/PutInOnCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Camera.h"
#include "framework/core/helpers/SceneObjectHelper.h"

namespace Tamlib {

namespace {

using engine::Vector3;

// Degrees between two vectors; 0 when either is too short to have a direction.
float angleBetween(Vector3 a, Vector3 b) {
  const float lengths = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
  if (lengths < 1e-15f) return 0.0f;
  // Rounding can push the quotient just past 1 or -1, where acos would return NaN.
  const float cosine = std::clamp(Vector3::dot(a, b) / lengths, -1.0f, 1.0f);
  return std::acos(cosine) * engine::Mathf::Rad2Deg;
}

}  // namespace

void PutInOnCamera::initialize(engine::Camera* camera, engine::GameObject* target, eType type,
                               float horizontalFovBound, float moveAccel) {
  m_camera = camera;
  m_target = target;
  m_type = type;
  m_moveAccel = moveAccel;
  if (!camera) return;
  // Half the view times the share gives the angle allowed to either side: 60 degrees and 0.8 allow
  // 24. It is computed only here, so a later change of the camera's field of view needs another
  // initialize.
  m_boundVerticalFov = camera->fieldOfView() * 0.5f * horizontalFovBound;
  m_boundHorizontalFov = SceneObjectHelper::getHorizontalFov(*camera) * 0.5f * horizontalFovBound;
}

void PutInOnCamera::update() {
  engine::Camera* camera = m_camera.get();
  engine::GameObject* target = m_target.get();
  if (!camera || !target) return;
  engine::Transform* view = camera->transform();
  const Vector3 forward = view->forward();
  const Vector3 toTarget = target->transform()->position() - view->position();
  // A target at the camera's own position gives a zero direction, which measures as angle 0 and
  // causes no turn.
  const Vector3 direction = toTarget.magnitude() > 1e-5f ? toTarget.normalized() : Vector3::zero();
  Vector3 euler = view->localEulerAngles();
  const int type = static_cast<int>(m_type);
  // The type is a bit mask: All is 3, which has both the Width bit (1) and the Height bit (2).
  if (type & static_cast<int>(eType::Width)) putInOnWidth(forward, direction, euler);
  if (type & static_cast<int>(eType::Height)) putInOnHeight(forward, direction, euler);
  view->setLocalEulerAngles(euler);
}

void PutInOnCamera::putInOnWidth(Vector3 f, Vector3 d, Vector3& e) const {
  const float angle = angleBetween({f.x, 0.0f, f.z}, {d.x, 0.0f, d.z});
  const float excess = angle - m_boundHorizontalFov;
  if (excess <= 0.0f) return;
  // Only the part beyond the bound drives the turn, so it slows as the target nears the bound: 6
  // degrees over, 0.02 s and an acceleration of 5 turn it 0.6 degrees.
  float turn = excess * engine::Time::smoothDeltaTime() * m_moveAccel;
  // The sign tells the side: facing +z with the target toward +x gives -1, so the y angle grows.
  if (f.x * d.z - f.z * d.x > 0.0f) turn = -turn;
  e.y += turn;
}

void PutInOnCamera::putInOnHeight(Vector3 f, Vector3 d, Vector3& e) const {
  const float angle = angleBetween({0.0f, f.y, f.z}, {0.0f, d.y, d.z});
  const float excess = angle - m_boundVerticalFov;
  if (excess <= 0.0f) return;
  float turn = excess * engine::Time::smoothDeltaTime() * m_moveAccel;
  // Facing +z with the target above gives a positive value, so the x angle shrinks and the view
  // tilts up.
  if (f.z * d.y - f.y * d.z > 0.0f) turn = -turn;
  e.x += turn;
}

}  // namespace Tamlib
