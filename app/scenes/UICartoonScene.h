#pragma once

#include "app/scenes/UIGameScene.h"

// The UI root of the opening cut scene's scene: the window canvases, nothing of its own.
class UICartoonScene : public UIGameScene {};
