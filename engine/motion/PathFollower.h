#pragma once

#include <cstdint>

#include "engine/base/Vector3.h"
#include "engine/motion/LinePath.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {

class Steering;

// Follows a LinePath with the Steering (and its Body) on the same game object. Each fixed
// step the owner asks for the acceleration and applies it:
//
//   if (follower->isAtEndOfPath(path) && path.endsAt(dockPoint)) { ...arrived at the dock... }
//   steering->steer(follower->getSteering(path));
//   steering->faceTravelDirection();
//
// Following starts where the body is: the first call for a path (or after the path changed:
// other nodes, setNodes, reverse; see LinePath::version) takes the distance of the
// point of the path nearest the body, so a body placed mid-path goes on from there. From
// then on the follower only moves forward along the path: it looks for the body's point in
// the stretch just ahead of the last one, so a path that crosses or comes close to itself
// is followed in order. It aims lookAhead further along the path (full speed, Steering::
// seek); once that aim passes the end, it arrives at the end node (Steering::arrive, slowing
// within slowRadius) and, inside the Steering's targetRadius, stops the body and reports
// the end of the path.
//
// Edge cases: an empty path stops the body and never ends; a one-node path (or any path
// shorter than lookAhead) is an arrival at its end node from the start. Without a Steering
// and Body on the object, getSteering answers zero (the Steering logs it).
class PathFollower : public Component {
 public:
  // How far along the path ahead of the body's own point the follower aims.
  float lookAhead = 0.5f;

  // The acceleration that moves the body along `path` (pass it to Steering::steer). Call
  // once per fixed step; it also updates the end-of-path report.
  Vector3 getSteering(const LinePath& path);

  // True when the last getSteering for this same path (same version) found the body on its
  // end node (within targetRadius) and stopped it. False for a path not yet followed, and
  // from the moment the path changes (reversing it starts a new leg).
  bool isAtEndOfPath(const LinePath& path) const;

 private:
  Steering* steering();

  Ref<Steering> m_steering;
  std::uint64_t m_pathVersion = 0;
  float m_progress = 0.0f;
  bool m_following = false;
  bool m_atEnd = false;
  bool m_reportedMissingSteering = false;
};

}  // namespace engine
