/*
 * Scales the velocity by frame time, so the turn rate doesn't depend on the frame rate.
 */
#include "game/field/decorations/Rotater.h"

#include "engine/runtime/Time.h"

void Rotater::update() {
  if (engine::Transform* target = m_target.get()) target->rotate(m_velocity * engine::Time::deltaTime());
}
