#pragma once

#include "framework/data/ResourceManager.h"

// The game's resource manager: sprites for the windows and the settings lookups (from its
// sprite atlases by name first, then from the resources), and copies of templates.
class GameResourceManager : public Tamlib::ResourceManager<GameResourceManager> {};
