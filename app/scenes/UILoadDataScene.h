#pragma once

#include "app/scenes/UIGameScene.h"

// The UI root of the reload scene: the window canvases, nothing of its own.
class UILoadDataScene : public UIGameScene {};
