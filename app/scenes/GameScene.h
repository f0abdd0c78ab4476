#pragma once

#include "framework/data/Scene.h"

// The base of the game's scene roots. Starting, it registers itself with the game's scene
// manager, puts the time scale back to 1 and tells the loading step that the scene is in;
// switched away from, it releases the game-wide managers' hold on the scene before its UI.
class GameScene : public Tamlib::Scene {
 public:
  using Scene::Dispose;

  void initialize() override;

 protected:
  void Dispose(bool disposing) override;
};
