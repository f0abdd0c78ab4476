#pragma once

#include "framework/data/UIScene.h"

// The UI root of the game's scenes: starting, it starts the window manager on the scene's
// four canvases.
class UIGameScene : public Tamlib::UIScene {
 public:
  void initialize() override;
};
