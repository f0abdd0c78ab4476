/*
 * Holds one gravity vector shared by the whole program; setGravity replaces it for later readers.
 */
#pragma once

#include "engine/base/Vector3.h"

namespace engine {

// World physics settings.
class Physics {
 public:
  static Vector3 gravity() { return s_gravity; }
  static void setGravity(Vector3 gravity) { s_gravity = gravity; }

 private:
  static inline Vector3 s_gravity{0.0f, -9.81f, 0.0f};
};

}  // namespace engine
