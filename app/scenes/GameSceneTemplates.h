#pragma once

// The five game scenes as an editor would have saved them, registered with the scene loader
// under "Start", "Init", "Cartoon", "Play" and "LoadData": each a scene root with its UI
// root, which holds the four window canvases by their tags ("RootCanvas" 0,
// "MessageBoxCanvas" 10, "TutorialCanvas" 20, and the "ScreenBlock" 30: a canvas with a
// clear full-screen image and the alpha group the window manager switches); the play
// scene's UI also holds the field canvas (-10) and the view-point canvas (-5), below the
// windows, and the cartoon scene holds the opening's cut scene "CartoonCutScene".
class GameSceneTemplates {
 public:
  GameSceneTemplates() = delete;

  // Registers every one of them; later calls do nothing.
  static void registerAll();
};
