/*
 * Turns the screen's aspect ratio into a width-only or height-only scaler match.
 */
#include "framework/ui/ScreenFit/AutoReferenceResolutionMatch.h"

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"

void AutoReferenceResolutionMatch::setMatch() {
  auto* scaler = getComponent<engine::CanvasScaler>();
  if (!scaler || engine::Screen::height() == 0) return;
  float ratio = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  // 1080 by 2400 gives 0.45 and fits the width; 1080 by 1920 gives 0.5625 and fits the height.
  scaler->setMatchWidthOrHeight(ratio <= 0.5f ? 0.0f : 1.0f);
}
