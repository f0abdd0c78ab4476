#pragma once

#include "engine/base/Vector3.h"
#include "engine/motion/Collider.h"

namespace engine {

// A box volume: `size` along the object's own axes around `center`, turned with the object
// and scaled by its world scale on each axis (exact while no rotated parent scales it
// unevenly).
class BoxCollider : public Collider {
 public:
  Vector3 size = Vector3::one();

  WorldShape worldShape() const override;
};

}  // namespace engine
