#pragma once

#include <memory>

#include "app/scenes/GameScene.h"
#include "engine/runtime/Routine.h"

class PlatformWait;

// The first scene: the screen never sleeps and the game runs at 60 frames a second, the
// settings assets start (the language, the log level), the String and Language tables load
// so that texts can be shown, and analytics starts. Once the analytics start-up has ended
// (or has not answered within the start-up's real-time limit), the notification channel is
// registered, the saved-games platform started and "Init" loaded.
class StartScene : public GameScene {
 public:
  static constexpr int TargetFrameRate = 60;

  void initialize() override;
  // Switches to "Init".
  void loadScene();

 private:
  static engine::Routine coWaitAnalytics(engine::Ref<StartScene> self, std::shared_ptr<PlatformWait> wait);
};
