#pragma once

#include "app/scenes/UIGameScene.h"

// The UI root of the start-up scene: the window canvases, nothing of its own.
class UIInitScene : public UIGameScene {};
