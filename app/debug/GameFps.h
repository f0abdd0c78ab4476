#pragma once

#include "engine/objects/MonoBehaviour.h"

// A placeholder of a frame-rate read-out; it does nothing.
class GameFps : public engine::MonoBehaviour {};
