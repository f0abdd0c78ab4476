/*
 * Computes the scale factor for the canvas on the same object and has that canvas laid out again
 * when a setting here changes. The setters store their value and call relayout;
 * Canvas::updateLayout then calls back into scaleFactorFor with its size in pixels.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::scaleFactorFor(Vector2 screenSize) const {
  if (m_uiScaleMode == ScaleMode::ConstantPixelSize) return m_scaleFactor;
  // Keeps zero and negative sizes away from the divisions and logarithms below.
  if (m_referenceResolution.x <= 0.0f || m_referenceResolution.y <= 0.0f ||
      screenSize.x <= 0.0f || screenSize.y <= 0.0f) {
    return 1.0f;
  }
  const float widthRatio = screenSize.x / m_referenceResolution.x;
  const float heightRatio = screenSize.y / m_referenceResolution.y;
  switch (m_screenMatchMode) {
    // A 1600 x 600 screen over an 800 x 600 reference has ratios 2 and 1. Expand takes 1, so the
    // whole reference area fits; Shrink takes 2, so the reference height overflows.
    case ScreenMatchMode::Expand: return std::min(widthRatio, heightRatio);
    case ScreenMatchMode::Shrink: return std::max(widthRatio, heightRatio);
    case ScreenMatchMode::MatchWidthOrHeight: break;
  }
  // Blending in log space keeps the scale halfway between (for 0.5) in ratio terms.
  const float logWidth = std::log2(widthRatio);
  const float logHeight = std::log2(heightRatio);
  // Ratios of 2 and 0.5 with a match of 0.5 have logarithms 1 and -1, which meet at 0: a factor of
  // 1, where a plain average would give 1.25.
  return std::exp2(Mathf::lerp(logWidth, logHeight, m_matchWidthOrHeight));
}

void CanvasScaler::relayout() {
  if (auto* canvas = getComponent<Canvas>()) canvas->updateLayout();
}

void CanvasScaler::onEnable() { relayout(); }

void CanvasScaler::onDisable() {
  // The canvas goes back to one pixel per unit.
  if (auto* canvas = getComponent<Canvas>()) canvas->setScaleFactor(1.0f);
}

void CanvasScaler::setUiScaleMode(ScaleMode mode) {
  m_uiScaleMode = mode;
  relayout();
}

void CanvasScaler::setScaleFactor(float factor) {
  m_scaleFactor = factor;
  relayout();
}

void CanvasScaler::setReferenceResolution(Vector2 resolution) {
  m_referenceResolution = resolution;
  relayout();
}

void CanvasScaler::setScreenMatchMode(ScreenMatchMode mode) {
  m_screenMatchMode = mode;
  relayout();
}

void CanvasScaler::setMatchWidthOrHeight(float match) {
  m_matchWidthOrHeight = match;
  relayout();
}

}  // namespace engine
