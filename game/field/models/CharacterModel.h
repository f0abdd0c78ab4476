#pragma once

#include <memory>

#include "engine/motion/AnimationClip.h"
#include "engine/objects/Ref.h"
#include "engine/motion/Animator.h"
#include "game/data/services/GameBasePool.h"


// A pooled animated figure: a manager standing at a spot, delivery or stall, or the courier
// cat on a cart. Whenever it is enabled (taken from its pool) its animator plays the state
// named like its default clip.
class CharacterModel : public GameBasePool {
 public:
  engine::Animator* animator() const { return m_animator.get(); }

  // The editor's values.
  void setAnimator(engine::Animator* animator) { m_animator = animator; }
  void setDefaultAni(std::shared_ptr<engine::AnimationClip> clip) { m_defaultAni = std::move(clip); }

  void awake() override;
  void onEnable() override;

 protected:
  // The set-up when the object is created; nothing in the base.
  virtual void onCreate() {}

 private:
  engine::Ref<engine::Animator> m_animator;
  std::shared_ptr<engine::AnimationClip> m_defaultAni;
};
