#pragma once

#include "app/scenes/GameLoadSceneData.h"

// What the switch from the reload scene back to the play scene carries.
class PlayLoadSceneData : public GameLoadSceneData {};
