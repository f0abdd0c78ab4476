#pragma once

#include "framework/data/SceneManager.h"

// The game's scene manager: a scene-object singleton kept across scene loads. The table
// manager also runs its loading routine on it, since its object survives the switches.
class GameSceneManager : public Tamlib::SceneManager<GameSceneManager> {};
