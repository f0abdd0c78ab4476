#pragma once

#include "engine/objects/MonoBehaviour.h"

// A component that item resources carry where gained items are meant to fly from one place
// to another. It moves nothing: nothing in the game asks it to.
class UIItemMover : public engine::MonoBehaviour {};
