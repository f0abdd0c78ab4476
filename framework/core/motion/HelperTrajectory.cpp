/*
 * Solves the equations of a drag-free throw for speed, angle, time, range and sample points. The
 * formulas don't depend on one another and read the physics gravity on each call; only the path
 * sampler leaves state behind, a static copy of its last result. The closed formulas treat the
 * length of gravity as a straight downward pull, while the sampler uses its signed y component.
 */
#include "framework/core/motion/HelperTrajectory.h"

#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/motion/Physics.h"
#include "engine/objects/Transform.h"

namespace Tamlib {

namespace {

using engine::Mathf;
using engine::Vector3;

float gravityLength() { return engine::Physics::gravity().magnitude(); }

float horizontalDistance(Vector3 from, Vector3 to) {
  float dx = to.x - from.x;
  float dz = to.z - from.z;
  return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

Vector3 HelperTrajectory::GetVelocityWithAngleAndTarget(const engine::Transform& initialTransform,
                                                        Vector3 destinationPos, float angle) {
  const float g = gravityLength();
  const Vector3 start = initialTransform.position();
  const float d = horizontalDistance(start, destinationPos);
  const float h = destinationPos.y - start.y;
  const float tangent = std::tan(angle * Mathf::Deg2Rad);
  // Solves h = d * tan - g * d^2 * (1 + tan^2) / (2 * v^2) for v. The angle sets the speed alone,
  // so the transform must already be pitched to it. With g 10, d 10, h 0 and 45 degrees: sqrt(100
  // * 5 * 2 / 10) = 10.
  const float speed =
      std::sqrt(d * d * (g / 2.0f) * (tangent * tangent + 1.0f) / (d * tangent - h));
  return initialTransform.forward() * speed;
}

float HelperTrajectory::GetAngle(float initialVelocity, Vector3 initialPosition,
                                 Vector3 targetPosition, bool useHighAngle) {
  const float g = gravityLength();
  const float s = initialVelocity * initialVelocity;
  const float x = horizontalDistance(initialPosition, targetPosition);
  const float y = targetPosition.y - initialPosition.y;
  // The root separates the two arcs that hit the target. With g 10, speed 10, x 8 and y 0 it is
  // 60, giving atan2(160, 80), about 63 degrees, or atan2(40, 80), about 27.
  const float r = std::sqrt(s * s - g * (g * x * x + 2.0f * y * s));
  const float radians = useHighAngle ? std::atan2(s + r, g * x) : std::atan2(s - r, g * x);
  return radians * Mathf::Rad2Deg;
}

float HelperTrajectory::TimeToReachApex(Vector3 initialVelocity, float initialAngle) {
  return initialVelocity.magnitude() * std::sin(initialAngle * Mathf::Deg2Rad) / gravityLength();
}

float HelperTrajectory::TimeToReachTarget(Vector3 initialVelocity, float launchAngle,
                                          float startingYHeight, float targetYHeight) {
  const float g = gravityLength();
  const float w = initialVelocity.magnitude() * std::sin(launchAngle * Mathf::Deg2Rad);
  // The later root, where the throw crosses the target height on its way down. With w 10, g 10 and
  // a drop of 15: (10 + sqrt(400)) / 10 = 3.
  return (w + std::sqrt(w * w + 2.0f * g * (startingYHeight - targetYHeight))) / g;
}

float HelperTrajectory::GetMaxRange(Vector3 initialVelocity, float initialAngle, float startYPos,
                                    float targetYPos) {
  const float g = gravityLength();
  const float v = initialVelocity.magnitude();
  const float radians = initialAngle * Mathf::Deg2Rad;
  const float vertical = v * std::sin(radians);
  // Horizontal speed times the flight time, worked out as in TimeToReachTarget.
  return v * std::cos(radians) / g *
         (vertical + std::sqrt(vertical * vertical + 2.0f * g * (startYPos - targetYPos)));
}

std::vector<Vector3> HelperTrajectory::GetTrajectoryPath(Vector3 initialVelocity, Vector3 startPos,
                                                         int numOfPoints, float totalTime) {
  const float gravityY = engine::Physics::gravity().y;
  std::vector<Vector3> points;
  // A negative count would turn into a huge unsigned size here.
  points.reserve(numOfPoints > 0 ? numOfPoints : 0);
  for (int i = 0; i < numOfPoints; ++i) {
    // Dividing by one less than the count puts the last sample on totalTime: 5 points over 2
    // seconds fall at 0, 0.5, 1, 1.5 and 2. A single point would divide by zero, so it stays at
    // the start.
    const float t = numOfPoints > 1
                        ? static_cast<float>(i) / static_cast<float>(numOfPoints - 1) * totalTime
                        : 0.0f;
    points.push_back(startPos + initialVelocity * t + Vector3(0.0f, 0.5f * gravityY * t * t, 0.0f));
  }
  s_pathPointsList = points;
  return points;
}

}  // namespace Tamlib
