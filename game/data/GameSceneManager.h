#pragma once

#include "framework/core/MonoSingleton.h"

// The game's scene manager: a scene-object singleton kept across scene loads. The table
// manager runs its loading routine on it. It has no code of its own; the scene layer makes
// it the game's scene manager of itself.
class GameSceneManager : public Tamlib::MonoSingleton<GameSceneManager> {};
