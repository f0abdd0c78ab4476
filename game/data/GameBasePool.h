#pragma once

#include "framework/data/BasePool.h"

// The game's pooled-object base: models, field overlays, text and touch effects, list items.
// Disposing one hands it back to the game pool manager when that manager exists; without
// one there is no pool to keep it and the object is left as it is.
class GameBasePool : public Tamlib::BasePool {
 protected:
  void pushPool() override;
};
