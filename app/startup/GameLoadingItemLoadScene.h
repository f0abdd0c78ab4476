#pragma once

#include "framework/ui/Loading/LoadingItem.h"

// The loading step that switches scenes. With game load data it hands the step's progress
// callback to the next scene, which reports 1 once it has started (GameScene::initialize),
// so the loading screen stays up until then; with other load data it reports 1 right after
// asking for the switch.
class GameLoadingItemLoadScene : public Tamlib::Loading::LoadingItemLoadScene {
 public:
  using LoadingItemLoadScene::LoadingItemLoadScene;

  void run(Tamlib::Loading::ProgressCallback progress) override;
};
