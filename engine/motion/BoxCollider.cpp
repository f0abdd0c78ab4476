/*
 * Builds a box's world volume from its transform afresh on each call, so the result holds only
 * until the object next moves.
 */
#include "engine/motion/BoxCollider.h"

#include <cmath>

#include "engine/objects/Transform.h"

namespace engine {

BoxCollider::WorldShape BoxCollider::worldShape() const {
  const Transform* at = transform();
  Quaternion rotation = at->rotation();
  Vector3 scale = at->lossyScale();
  WorldShape shape;
  shape.kind = WorldShape::Kind::Box;
  shape.centre = at->transformPoint(center);
  shape.axes[0] = rotation * Vector3::right();
  shape.axes[1] = rotation * Vector3::up();
  shape.axes[2] = rotation * Vector3::forward();
  // The absolute value keeps the extents positive under a mirroring scale: size 2 at scale -3
  // gives 3.
  shape.halfExtents = {std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f,
                       std::fabs(size.z * scale.z) * 0.5f};
  Vector3 reach;
  const float half[3] = {shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z};
  // Each axis reaches its absolute components times its half extent. A unit box turned 45 degrees
  // about y reaches 0.354 + 0.354 = 0.707 in x.
  for (int i = 0; i < 3; ++i) {
    Vector3 axis = shape.axes[i];
    reach += Vector3{std::fabs(axis.x), std::fabs(axis.y), std::fabs(axis.z)} * half[i];
  }
  shape.boundsMin = shape.centre - reach;
  shape.boundsMax = shape.centre + reach;
  return shape;
}

}  // namespace engine
