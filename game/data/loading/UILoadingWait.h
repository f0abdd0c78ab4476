#pragma once

#include "game/data/loading/DimmedLoadingScreen.h"

// The wait screen over a platform answer (a purchase, a cloud save or load): the black
// panel dims to 0.7 and the loading panel fades in over a quarter second; it stays until
// the caller ends it, then both fade out over a quarter second.
class UILoadingWait : public DimmedLoadingScreen {
 public:
  static constexpr float FadeSeconds = 0.25f;
  static constexpr float BlackShownAlpha = 0.7f;

  UILoadingWait() : DimmedLoadingScreen(FadeSeconds, BlackShownAlpha) {}
};
