#pragma once

#include <string>

#include "framework/ui/Loading/UILoadingManager.h"

// The game's loading-screen manager: its overlay templates live under "UI/Loading".
class GameUILoadingManager : public Tamlib::Loading::UILoadingManager<GameUILoadingManager> {
 public:
  std::string getPath() const override { return "UI/Loading"; }
};
