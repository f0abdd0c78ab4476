#pragma once

#include <vector>

#include "engine/base/Vector3.h"
#include "engine/motion/Collider.h"
#include "engine/ui/Camera.h"

namespace engine {

class SphereCollider;

// Where a ray met a collider.
struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
  SphereCollider* collider = nullptr;
};

// A sphere centred on its object's point `center`, its radius scaled by the largest axis of
// the object's world scale. Rays hit it; as a trigger it reports contacts (see Collider).
class SphereCollider : public Collider {
 public:
  SphereCollider();
  ~SphereCollider() override;

  float radius = 0.5f;

  WorldShape worldShape() const override;

  // The nearest hit within maxDistance among the enabled colliders on active objects whose
  // layer is in the mask.
  static bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask = ~0);

 private:
  static std::vector<SphereCollider*>& all();
};

}  // namespace engine
