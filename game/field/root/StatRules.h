#pragma once

#include "engine/base/BigInteger.h"

// How a content's manager and the field's decorations change its stats. m is the ability of
// the manager in the content's slot and d the total ability of the current field's
// decorations, both fractions (0.1 is 10 %).
class StatRules {
 public:
  // s + s × (m + d), kept within [0, Config LimitMoveSpeed].
  static float speed(float speed, float managerAbility, float decoAbility);
  // t − t × (m + d), not below Config LimitProcessTime.
  static float time(float time, float managerAbility, float decoAbility);
  // v + percentValue(v, m + d): the fixed-point share of the volume, truncated.
  static BigInteger volume(const BigInteger& volume, float managerAbility, float decoAbility);
};
