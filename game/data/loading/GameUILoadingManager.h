#pragma once

#include <string>

#include "framework/ui/Loading/UILoadingManager.h"

// The game's loading-screen manager: its overlay templates live under "UI/Loading", and the
// overlays sit on its own canvas, drawn over every scene's canvases and kept, with the
// manager, across scene loads. The harbour ends the start-up logo screen through it and the
// screens start the wait screen.
class GameUILoadingManager : public Tamlib::Loading::UILoadingManager<GameUILoadingManager> {
 public:
  // Above the scenes' canvases (window and message canvases included).
  static constexpr int CanvasSortingOrder = 1000;

  // The singleton's start, then the canvas, unless one is set already.
  void awake() override;

  std::string getPath() const override { return "UI/Loading"; }
};
