#pragma once

#include "engine/objects/MonoBehaviour.h"
#include "engine/runtime/Routine.h"

// Logs the unit texts of eight amounts, once for big integers and once for digit texts,
// pausing a developer's player (a debug break) after each step, two seconds apart.
class BigIntTest : public engine::MonoBehaviour {
 public:
  void start() override;

 private:
  engine::Routine coRun();
};
