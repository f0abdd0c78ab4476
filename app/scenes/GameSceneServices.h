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
  // Queues the cut scene of that object name and plays the list; `done` runs once it has
  // ended.
  using PlayCutScene = std::function<void(std::string_view cutSceneName, std::function<void()> done)>;

  StartWindowManager startWindowManager;
  std::function<void()> disposeWindowManager;
  std::function<void()> initializeCutScene;
  std::function<void()> disposeCutScene;
  std::function<void()> disposeTutorial;
  // Unset: the cut scene counts as ended at once.
  PlayCutScene playCutScene;

  // The one set the game's scenes use.
  static GameSceneServices& current() {
    static GameSceneServices services;
    return services;
  }
};
