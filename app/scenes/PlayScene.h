#pragma once

#include <string_view>

#include "app/scenes/GameScene.h"

// The play scene: puts the game in Core mode, which loads the harbour's field scene beside
// it and starts the harbour once it has loaded (the harbour then ends the logo screen).
class PlayScene : public GameScene {
 public:
  static constexpr std::string_view FieldSceneName = "CoreField_01";

  void initialize() override;
};
