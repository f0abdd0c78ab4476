#pragma once

#include "app/scenes/GameScene.h"

// The first run's opening: the logo screen plays its hide, then the cut scene
// "CartoonCutScene" plays; when it has ended, "Play" loads and the user record marks the
// opening as shown (and saves at once), so later runs go straight to "Play".
class CartoonScene : public GameScene {
 public:
  static constexpr std::string_view CutSceneName = "CartoonCutScene";

  void initialize() override;
  void loadPlayScene();

 private:
  void playCutScene();
};
