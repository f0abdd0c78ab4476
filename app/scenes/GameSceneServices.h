#pragma once

#include <functional>
#include <string_view>

// The game-wide managers that a scene start and a scene switch reach: the window manager,
// the cut-scene manager and the tutorial manager. Each manager registers its part here when
// it is set up; a part left unset is skipped, so a scene runs without that manager. Each
// registered release tests on its own whether its manager exists.
struct GameSceneServices {
  using StartWindowManager = std::function<void(std::string_view rootCanvasTag, std::string_view messageBoxCanvasTag,
                                                std::string_view tutorialCanvasTag, std::string_view screenBlockTag)>;

  StartWindowManager startWindowManager;
  std::function<void()> disposeWindowManager;
  std::function<void()> initializeCutScene;
  std::function<void()> disposeCutScene;
  std::function<void()> disposeTutorial;

  // The one set the game's scenes use.
  static GameSceneServices& current() {
    static GameSceneServices services;
    return services;
  }
};
