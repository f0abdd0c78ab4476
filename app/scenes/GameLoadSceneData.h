#pragma once

#include <functional>

#include "framework/data/LoadSceneData.h"

// What the game's loading step hands to the next scene: the callback the new scene calls
// with 1.0 once it has started.
class GameLoadSceneData : public Tamlib::LoadSceneData {
 public:
  std::function<void(float progress)> loadDoneCallback;
};
