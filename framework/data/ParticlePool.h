#pragma once

#include <vector>

#include "engine/base/Vector3.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/Routine.h"
#include "framework/data/BasePool.h"

namespace Tamlib {

// A pooled particle effect that hides itself when it is not playing: played at a world
// position, it can stop or hand itself back once its longest system has run its duration.
class ParticlePool : public BasePool {
 public:
  enum class ePlay { None = 0, AutoDestroy = 1, AutoStop = 2 };

  // The effect's particle systems; they are hidden as soon as they are set.
  void setParticleSystems(std::vector<engine::ParticleSystem*> systems);

  void play(engine::Vector3 position, ePlay playStatus);

 protected:
  // Hides the effect; the object returns to no pool.
  void pushPool() override;

 private:
  void setActiveParticle(bool active);
  // The longest main duration among the systems.
  float getPlayTime() const;
  engine::Routine coWaitPlayEnd();
  engine::Routine coAutoStop();
  engine::Routine coAutoDestroy();

  std::vector<engine::Ref<engine::ParticleSystem>> m_particleSystems;
};

}  // namespace Tamlib
