#pragma once

#include "app/scenes/GameScene.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/Routine.h"

class LoadDataLoadSceneData;

// The reload scene, entered behind the scene loading screen with the harbour already
// disposed (SceneHelper::loadLoadDataScene). It leaves play (mode None, every timer
// disposed), waits until the loading screen has gone and half a second more of real time,
// then reloads the records or puts the cloud copy in place, hands the no-ads flag to the
// ads and goes back to "Play" behind a new loading screen.
//
// Whatever goes wrong with the records, the game goes on to "Play" with the records in
// memory: a Reload reads the files back only when every record was written first (the
// files would otherwise bring back older progress), a cloud copy that is missing or
// refused changes nothing, and an error thrown by a step is logged.
class LoadDataScene : public GameScene {
 public:
  static constexpr double SettleSeconds = 0.5;

  void initialize() override;
  void clearPrevData();
  // Saves every record, then reads every record back, only if all of them were saved.
  void reloadData();
  // Puts the cloud copy of `loadData` in place; false, changing nothing, when there is none
  // or it is refused.
  bool loadCloudData(const LoadDataLoadSceneData& loadData);
  // "Play" behind the scene loading screen.
  void loadScene();

 private:
  static engine::Routine coWait(engine::Ref<LoadDataScene> self);
  void applyLoadData();
};
