/*
 * Turns trigger contacts into two animator flags.
 */
#include "game/field/decorations/Baller.h"

#include "engine/motion/Collider.h"
#include "engine/objects/GameObject.h"
#include "game/field/decorations/VolleyBall.h"

void Baller::onTriggerEnter(engine::Collider& other) {
  if (other.getComponent<VolleyBall>()) setTossing(true);
}

void Baller::onTriggerExit(engine::Collider& other) {
  (void)other;
  setTossing(false);
}

// Both flags are written together as opposites, so a toss request never leaves the idle flag set
// beside it.
void Baller::setTossing(bool tossing) {
  engine::Animator* animator = m_animator.get();
  if (!animator) return;
  animator->setBool(Toss, tossing);
  animator->setBool(Idle, !tossing);
}
