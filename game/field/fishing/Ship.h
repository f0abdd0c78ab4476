#pragma once

#include "game/field/root/FieldObject.h"

// The ship of an activated fishing spot, which fishes at the spot and unloads at the dock.
// So far only what the harbour root calls.
class Ship : public FieldObject {
 public:
  // Recomputes the ship's speed, fishing time and load from the records and tables.
  void refreshStatus();
};
