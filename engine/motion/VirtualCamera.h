#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Delegate.h"
#include "engine/objects/MonoBehaviour.h"

namespace engine {

// A shot the main camera can take: the pose of its own object (world position and rotation),
// a vertical field of view and a priority. It counts while it is enabled and its object is
// active in the hierarchy; activating and deactivating its object is how a shot is called
// up and let go. The VirtualCameraBrain on the main camera decides which one is live.
class VirtualCamera : public MonoBehaviour {
 public:
  int priority() const { return m_priority; }
  void setPriority(int priority) { m_priority = priority; }
  // Degrees, given to the camera while this one is live.
  float fieldOfView() const { return m_fieldOfView; }
  void setFieldOfView(float degrees) { m_fieldOfView = degrees; }

  // Raised by the brain with (this camera, the camera live before it or none) when this
  // camera goes live; the brain's blend towards it has begun by then.
  Multicast<void(VirtualCamera*, VirtualCamera*)>& wentLive() { return m_wentLive; }

  // The counting camera with the highest priority; among equals the one activated last.
  // None when no camera counts.
  static VirtualCamera* highestPriority();

  void onEnable() override;
  void onDisable() override;

 private:
  int m_priority = 10;
  float m_fieldOfView = 60.0f;
  std::uint64_t m_activation = 0;  // orders activations; larger is later
  Multicast<void(VirtualCamera*, VirtualCamera*)> m_wentLive;
};

}  // namespace engine
