/*
 * Applies the summed manager and decoration bonuses to a speed, a duration or a volume, and bounds
 * the first two by limits read from the config on each call.
 */
#include "game/field/root/StatRules.h"

#include <algorithm>

#include "framework/core/maths/MathHelper.h"
#include "game/data/tables/ConfigHelper.h"

float StatRules::speed(float speed, float managerAbility, float decoAbility) {
  const float raised = speed + speed * (managerAbility + decoAbility);
  const float limit = ConfigHelper::getConfigFloatValue(eConfig::LimitMoveSpeed);
  // std::clamp needs its low bound not above its high one, so a negative limit is raised to 0
  // first.
  return std::clamp(raised, 0.0f, std::max(limit, 0.0f));
}

float StatRules::time(float time, float managerAbility, float decoAbility) {
  // With time 10 and abilities 0.25 and 0.25 the result is 5. Abilities summing above 1 make this
  // negative, and the limit below then takes over.
  const float cut = time - time * (managerAbility + decoAbility);
  return std::max(cut, ConfigHelper::getConfigFloatValue(eConfig::LimitProcessTime));
}

BigInteger StatRules::volume(const BigInteger& volume, float managerAbility, float decoAbility) {
  BigInteger raised = volume + Tamlib::MathHelper::percentValue(volume, managerAbility + decoAbility);
  return raised;
}
