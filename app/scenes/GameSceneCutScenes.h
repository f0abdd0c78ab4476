#pragma once

// Gives the game scenes the cut scenes: a game scene that starts collects the cut scenes of
// the loaded scenes, one that ends disposes the play list, and a scene plays a cut scene by
// object name with a done action (the opening cartoon). The screens learn from it whether a
// cut scene plays, which holds back the back key and the camera touch a closing window gives
// back. The app's start-up installs it once.
class GameSceneCutScenes {
 public:
  static void install();
};
