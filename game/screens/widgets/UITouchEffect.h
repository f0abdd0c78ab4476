#pragma once

#include <string_view>

#include "engine/motion/ParticleSystem.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/data/services/GameBasePool.h"

// A pooled particle effect shown where the screen is touched. It goes back to its pool as
// soon as its particle system has ended: when the system reports that it stopped, or a frame
// finds it stopped or no longer alive.
class UITouchEffect : public GameBasePool {
 public:
  using GameBasePool::Dispose;

  // The templates of the pools ePool::UIPointerEffect (one burst) and
  // ePool::UIPointerEffectLoop (looping), under EffectFolder.
  static constexpr std::string_view EffectFolder = "UI/Effect";
  static void buildTemplate(engine::GameObject& root);
  static void buildLoopTemplate(engine::GameObject& root);

  engine::RectTransform* cachedRectTransform() const { return m_cachedRectTransform.get(); }
  void setCachedRectTransform(engine::RectTransform* rect) { m_cachedRectTransform = rect; }
  engine::ParticleSystem* particle() const { return m_particle.get(); }

  // Finds its rectangle and its particle system (on its object or under it) and asks the
  // system to report when it stops.
  void awake() override;
  void update() override;

 private:
  engine::Ref<engine::ParticleSystem> m_particle;
  engine::Ref<engine::RectTransform> m_cachedRectTransform;
};
