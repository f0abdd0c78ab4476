#pragma once

#include "game/field/root/FieldObject.h"

// The transporter of an activated delivery, which carries fish from the dock to its stall.
// So far only what the harbour root calls.
class Transporter : public FieldObject {
 public:
  // Recomputes the transporter's speed, stop time and load from the records and tables.
  void refreshStatus();
};
