#include "engine/motion/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/motion/PhysicsScene.h"

namespace engine {

namespace {

using Shape = Collider::WorldShape;

float component(Vector3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

bool spheresOverlap(const Shape& a, const Shape& b) {
  float reach = a.radius + b.radius;
  return (a.centre - b.centre).sqrMagnitude() <= reach * reach;
}

bool sphereBoxOverlap(const Shape& sphere, const Shape& box) {
  // The point of the box nearest the sphere's centre, found in the box's own axes.
  Vector3 offset = sphere.centre - box.centre;
  Vector3 nearest = box.centre;
  for (int i = 0; i < 3; ++i) {
    float half = component(box.halfExtents, i);
    nearest += box.axes[i] * std::clamp(Vector3::dot(offset, box.axes[i]), -half, half);
  }
  return (sphere.centre - nearest).sqrMagnitude() <= sphere.radius * sphere.radius;
}

// Separating axes: the three axes of each box and the nine cross products of one box's axis
// with the other's. The boxes overlap when no axis separates them.
bool boxesOverlap(const Shape& a, const Shape& b) {
  // Parallel edges make a cross product vanish; the slack keeps that axis from deciding.
  constexpr float Slack = 1e-6f;
  float r[3][3];
  float absR[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      r[i][j] = Vector3::dot(a.axes[i], b.axes[j]);
      absR[i][j] = std::fabs(r[i][j]) + Slack;
    }
  }
  Vector3 offset = b.centre - a.centre;
  float t[3] = {Vector3::dot(offset, a.axes[0]), Vector3::dot(offset, a.axes[1]), Vector3::dot(offset, a.axes[2])};
  float ha[3] = {a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
  float hb[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};
  for (int i = 0; i < 3; ++i) {
    float rb = hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2];
    if (std::fabs(t[i]) > ha[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    float ra = ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j];
    float along = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    if (std::fabs(along) > ra + hb[j]) return false;
  }
  for (int i = 0; i < 3; ++i) {
    int i1 = (i + 1) % 3;
    int i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      int j1 = (j + 1) % 3;
      int j2 = (j + 2) % 3;
      float ra = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j];
      float rb = hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
      if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
    }
  }
  return true;
}

}  // namespace

Collider::Collider() { PhysicsScene::installStep(); }

Collider::~Collider() { PhysicsScene::removeCollider(this); }

void Collider::onEnable() { PhysicsScene::addCollider(this); }

void Collider::onDisable() { PhysicsScene::removeCollider(this); }

bool Collider::overlap(const WorldShape& a, const WorldShape& b) {
  using Kind = WorldShape::Kind;
  if (a.kind == Kind::Sphere && b.kind == Kind::Sphere) return spheresOverlap(a, b);
  if (a.kind == Kind::Box && b.kind == Kind::Box) return boxesOverlap(a, b);
  return a.kind == Kind::Sphere ? sphereBoxOverlap(a, b) : sphereBoxOverlap(b, a);
}

}  // namespace engine
