/*
 * Picks a scaler match of 0 (width) or 1 (height) by comparing an aspect ratio with 0.6.
 */
#include "framework/ui/ScreenFit/CanvasMatchWidthOrHeight.h"

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"

void CanvasMatchWidthOrHeight::awake() {
  auto* scaler = getComponent<engine::CanvasScaler>();
  float width = static_cast<float>(engine::Screen::width());
  float height = static_cast<float>(engine::Screen::height());
  if (!scaler || width == 0.0f || height == 0.0f) return;
  if (mode == eMode::Landscape) {
    // The ratio is inverted here: 1920 by 1080 gives 0.5625 and fits the height, 1024 by 768 gives
    // 0.75 and fits the width.
    scaler->setMatchWidthOrHeight(height / width >= 0.6f ? 0.0f : 1.0f);
  } else {
    scaler->setMatchWidthOrHeight(width / height >= 0.6f ? 1.0f : 0.0f);
  }
}
