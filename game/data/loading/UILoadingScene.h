#pragma once

#include "game/data/loading/DimmedLoadingScreen.h"

// The scene-switch screen: the black panel and the loading panel fade in together over half
// a second to full black, cover the steps (a scene switch), and fade out together after a
// short real-time pause.
class UILoadingScene : public DimmedLoadingScreen {
 public:
  static constexpr float FadeSeconds = 0.5f;
  static constexpr float BlackShownAlpha = 1.0f;

  UILoadingScene() : DimmedLoadingScreen(FadeSeconds, BlackShownAlpha) {}
};
