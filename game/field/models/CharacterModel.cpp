/*
 * Runs the subclass set-up hook on awake, and on each enable plays the default clip's state if
 * both animator and clip are set.
 */
#include "game/field/models/CharacterModel.h"

#include "engine/motion/Animator.h"

void CharacterModel::awake() { onCreate(); }

void CharacterModel::onEnable() {
  engine::Animator* animator = m_animator.get();
  if (animator && m_defaultAni) animator->play(m_defaultAni->name);
}
