#pragma once

#include "engine/objects/MonoBehaviour.h"

// A placeholder of a compression test; it does nothing.
class TestCompression : public engine::MonoBehaviour {};
