#pragma once

#include "engine/base/BigInteger.h"

// What the game's data and rules ask of the running harbour root (`CoreGame`, which
// implements this). Reached through GameManager::coreGame while a harbour runs; GameManager
// also starts it once its field scene has loaded and disposes it when the game leaves play.
class ICoreGame {
 public:
  // The start-up of the field, once, after its scene has loaded.
  virtual void initialize() = 0;
  // Releases the harbour (its contents, systems and listeners); the field scene itself goes
  // with the next single-scene load.
  virtual void Dispose() = 0;

  // The harbour's gold income per minute: the sum of every activated stall's price per
  // sale, times the main customer spawner's spawns per minute, halved (integer division).
  // Reads only.
  virtual BigInteger getTotalProfitPerMinute() const = 0;

 protected:
  ~ICoreGame() = default;
};
