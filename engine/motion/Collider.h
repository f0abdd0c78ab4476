#pragma once

#include <cstdint>

#include "engine/base/Vector3.h"
#include "engine/objects/MonoBehaviour.h"

namespace engine {

// A volume on a game object: the base of SphereCollider and BoxCollider. A trigger
// (isTrigger) reports the colliders that come to touch it and leave it, through the
// TriggerListener components on either side's game object.
//
// When contacts are found: after the behaviours' fixed updates and the bodies' movement of
// each fixed step, every enabled collider on an active object is tested against every other
// one on another game object, for each pair of which at least one is a trigger (no Body is
// needed on either side). Touching counts as overlapping. A pair that overlaps now and did
// not after the last step is an enter; one that did and does not now is an exit. Within a
// step, exits are told before enters, each in the order the colliders were created.
//
// Objects that go away end their contacts without an exit call, as the platform does:
// disabling the collider, deactivating its object (or an ancestor), destroying it, or asking
// for its (or an ancestor's) destruction, also from inside a trigger call. A collider that
// comes back (enabled, activated again) while overlapping gets a new enter. A collider moved
// by code between steps is seen where it is at the next step; nothing is swept, so a volume
// crossed within one step is missed.
//
// Solid colliders (isTrigger false) are only volumes that triggers and rays see; nothing
// pushes them apart.
class Collider : public MonoBehaviour {
 public:
  ~Collider() override;

  bool isTrigger = false;
  // The volume's centre in the object's own space (moved, turned and scaled with it).
  Vector3 center;

  // The volume in world space at this moment.
  struct WorldShape {
    enum class Kind { Sphere, Box };
    Kind kind = Kind::Sphere;
    Vector3 centre;
    float radius = 0.0f;        // sphere
    Vector3 axes[3];            // box: its unit axes (x, y, z of the object)
    Vector3 halfExtents;        // box: half its size along each axis
    Vector3 boundsMin, boundsMax;  // the world-aligned box around either shape
  };
  virtual WorldShape worldShape() const = 0;
  // True when the two volumes touch or overlap.
  static bool overlap(const WorldShape& a, const WorldShape& b);

  void onEnable() final;
  void onDisable() final;

  // Counts the times the collider was enabled on an active object; a contact found before
  // the latest of them is void.
  std::uint32_t enabledSerial() const { return m_enabledSerial; }

 protected:
  Collider();

 private:
  friend class PhysicsScene;
  std::uint32_t m_enabledSerial = 0;
};

}  // namespace engine
