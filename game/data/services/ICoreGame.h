#pragma once

#include "engine/base/BigInteger.h"

// What the game's data and rules ask of the running harbour root (`CoreGame`, which
// implements this). Reached through GameManager::coreGame while a harbour runs.
class ICoreGame {
 public:
  // The harbour's gold income per minute: the sum of every activated stall's price per
  // sale, times the main customer spawner's spawns per minute, halved (integer division).
  // Reads only.
  virtual BigInteger getTotalProfitPerMinute() const = 0;

 protected:
  ~ICoreGame() = default;
};
