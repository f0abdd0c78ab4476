#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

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
  // A question with a confirm and a cancel button over `parent` (null: the usual message
  // canvas): the start-up's update prompt. Exactly one of the two callbacks runs, when the
  // player answers.
  using AskConfirm = std::function<void(engine::GameObject* parent, std::string desc, std::function<void()> confirm,
                                        std::function<void()> cancel)>;

  StartWindowManager startWindowManager;
  std::function<void()> disposeWindowManager;
  std::function<void()> initializeCutScene;
  std::function<void()> disposeCutScene;
  std::function<void()> disposeTutorial;
  // Unset: the cut scene counts as ended at once.
  PlayCutScene playCutScene;
  // Unset: the question counts as cancelled at once.
  AskConfirm askConfirm;

  // The one set the game's scenes use.
  static GameSceneServices& current() {
    static GameSceneServices services;
    return services;
  }
};
