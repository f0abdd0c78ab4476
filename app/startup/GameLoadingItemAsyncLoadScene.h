#pragma once

#include "framework/ui/Loading/LoadingItem.h"

// A loading step that switches scenes in the background, reporting the load's progress
// below 1 as it goes and 1 once the scene is loaded. The game builds none.
class GameLoadingItemAsyncLoadScene : public Tamlib::Loading::LoadingItemLoadScene {
 public:
  using LoadingItemLoadScene::LoadingItemLoadScene;

  void run(Tamlib::Loading::ProgressCallback progress) override;
};
