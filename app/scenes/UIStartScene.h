#pragma once

#include "app/scenes/UIGameScene.h"

// The UI root of the first scene: the window canvases, nothing of its own.
class UIStartScene : public UIGameScene {};
