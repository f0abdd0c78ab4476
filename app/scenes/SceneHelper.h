#pragma once

#include <cstdint>
#include <vector>

#include "game/data/kinds/eLoadData.h"

// The one entry of a reload (a language change, a tutorial skip, a cloud load): the scene
// loading screen fades in, the harbour is disposed (mode None) and "LoadData" is entered
// carrying the kind of reload and the cloud copy; the screen fades out once that scene has
// started. Nothing happens while a scene loading screen is open already.
class SceneHelper {
 public:
  SceneHelper() = delete;

  static void loadLoadDataScene(eLoadData type, std::vector<std::uint8_t> data = {});
};
