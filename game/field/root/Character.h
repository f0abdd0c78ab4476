#pragma once

#include "game/field/root/FieldObject.h"

// A field entity with nothing of its own; kept as a base for figures that walk the field.
class Character : public FieldObject {};
