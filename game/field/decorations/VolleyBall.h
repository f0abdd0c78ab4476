#pragma once

#include "engine/objects/MonoBehaviour.h"

// Marks the ball that a Baller tosses when it enters the baller's trigger volume.
class VolleyBall : public engine::MonoBehaviour {};
