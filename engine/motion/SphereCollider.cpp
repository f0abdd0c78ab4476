/*
 * Keeps a list of the existing sphere colliders, filled by the constructor and emptied by the
 * destructor, and tests rays against it. Both raycasts and contact tests take their sphere from
 * worldShape, so they agree on its size and place.
 */
#include "engine/motion/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace engine {

std::vector<SphereCollider*>& SphereCollider::all() {
  static std::vector<SphereCollider*> colliders;
  return colliders;
}

SphereCollider::SphereCollider() { all().push_back(this); }

SphereCollider::~SphereCollider() { std::erase(all(), this); }

SphereCollider::WorldShape SphereCollider::worldShape() const {
  const Transform* at = transform();
  Vector3 scale = at->lossyScale();
  WorldShape shape;
  shape.kind = WorldShape::Kind::Sphere;
  shape.centre = at->transformPoint(center);
  // The absolute value keeps mirrored objects from shrinking the sphere: radius 0.5 at scale (1,
  // -3, 2) gives 1.5.
  shape.radius = radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
  Vector3 reach{shape.radius, shape.radius, shape.radius};
  shape.boundsMin = shape.centre - reach;
  shape.boundsMax = shape.centre + reach;
  return shape;
}

bool SphereCollider::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
  bool found = false;
  // Normalizing makes distances along the ray world lengths, comparable with maxDistance.
  Vector3 direction = ray.direction.normalized();
  for (SphereCollider* collider : all()) {
    // Disabled colliders stay in the list, so they are skipped here; layer 3 is tested as mask bit
    // 8.
    if (!collider->isActiveAndEnabled() || !(layerMask & (1 << collider->gameObject()->layer()))) continue;
    WorldShape shape = collider->worldShape();
    float radius = shape.radius;
    Vector3 centre = shape.centre;
    Vector3 toCentre = centre - ray.origin;
    float along = Vector3::dot(toCentre, direction);
    // Pythagoras: the squared distance from the centre to the ray's line.
    float squaredMiss = toCentre.sqrMagnitude() - along * along;
    if (squaredMiss > radius * radius) continue;
    float half = std::sqrt(radius * radius - squaredMiss);
    // A centre 5 ahead with radius 1 is hit at 4. From inside, with the centre 0.5 ahead, the
    // entry lies at -0.5, so the exit at 1.5 counts.
    float distance = along - half >= 0.0f ? along - half : along + half;
    if (distance < 0.0f || distance > maxDistance || (found && distance >= hit.distance)) continue;
    found = true;
    hit.distance = distance;
    hit.point = ray.origin + direction * distance;
    hit.normal = (hit.point - centre).normalized();
    hit.collider = collider;
  }
  return found;
}

}  // namespace engine
