#pragma once

#include <vector>

#include "engine/base/Vector3.h"

namespace engine {
class Transform;
}

namespace Tamlib {

// Ballistic formulas under the physics gravity. Angles are in degrees, heights on the y axis
// and horizontal distances in the x-z plane. Targets out of reach give NaN or infinities.
class HelperTrajectory {
 public:
  // The launch velocity along the transform's forward axis that reaches the destination.
  static engine::Vector3 GetVelocityWithAngleAndTarget(const engine::Transform& initialTransform,
                                                       engine::Vector3 destinationPos, float angle);
  // The launch angle at that speed: the high arc when asked, else the low one.
  static float GetAngle(float initialVelocity, engine::Vector3 initialPosition,
                        engine::Vector3 targetPosition, bool useHighAngle);
  static float TimeToReachApex(engine::Vector3 initialVelocity, float initialAngle);
  static float TimeToReachTarget(engine::Vector3 initialVelocity, float launchAngle,
                                 float startingYHeight, float targetYHeight);
  static float GetMaxRange(engine::Vector3 initialVelocity, float initialAngle, float startYPos,
                           float targetYPos);
  // numOfPoints samples from t = 0 to totalTime; the list also replaces pathPointsList.
  static std::vector<engine::Vector3> GetTrajectoryPath(engine::Vector3 initialVelocity,
                                                        engine::Vector3 startPos, int numOfPoints,
                                                        float totalTime);
  static const std::vector<engine::Vector3>& pathPointsList() { return s_pathPointsList; }

 private:
  static inline std::vector<engine::Vector3> s_pathPointsList;
};

}  // namespace Tamlib
