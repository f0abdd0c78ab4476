#pragma once

// Gives the game scenes the window manager: a game scene's UI starts GameUIManager on its
// four canvases, a game scene switched away from disposes every open window when the
// manager exists, and the start-up's update prompt is a message window. The screens also
// learn from it how many loading screens are open, which holds back the back key, and the
// harbour gets its way to the screens (FieldScreens). The app's start-up installs it once.
class GameSceneWindowManager {
 public:
  static void install();
};
