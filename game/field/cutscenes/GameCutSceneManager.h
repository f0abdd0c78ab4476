#pragma once

#include <memory>
#include <string>

#include "framework/core/singletons/MonoSingleton.h"
#include "game/field/cutscenes/GameCutSceneCreateData.h"

// The play list of the harbour's cut scenes. So far only what the harbour root calls; no cut
// scene plays yet, so none is ever playing.
class GameCutSceneManager : public Tamlib::MonoSingleton<GameCutSceneManager> {
 public:
  bool isPlaying() const { return m_isPlaying; }

  // Collects the cut scenes of the loaded scenes by object name.
  void initialize();
  // Queues the cut scene of that object name with its create data.
  void addPlayList(std::string name, std::shared_ptr<GameCutSceneCreateData> createData);
  // Queues the cut scene of that CutScene row in front of the others, so it plays next.
  void addPlayListFirst(int cutsceneId, std::shared_ptr<GameCutSceneCreateData> createData);
  // Starts the first queued cut scene.
  void play();

 private:
  bool m_isPlaying = false;
};
