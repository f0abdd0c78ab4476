#pragma once

#include "framework/data/BasePool.h"

// The game's pooled-object base: models, field overlays, text and touch effects, list items.
// Disposing one hands it back to the game pool manager when that manager exists; without
// one there is no pool to keep it, so the object is destroyed rather than left orphaned.
class GameBasePool : public Tamlib::BasePool {
 protected:
  void pushPool() override;
};
