#pragma once

#include <span>

#include "engine/base/EnumNames.h"
#include "engine/base/Vector2.h"
#include "engine/objects/GameObject.h"

namespace engine {

// Drives the scale factor of the root canvas on the same object.
class CanvasScaler : public MonoBehaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode() const { return m_uiScaleMode; }
  void setUiScaleMode(ScaleMode mode);
  // The factor of ConstantPixelSize.
  float scaleFactor() const { return m_scaleFactor; }
  void setScaleFactor(float factor);
  Vector2 referenceResolution() const { return m_referenceResolution; }
  void setReferenceResolution(Vector2 resolution);
  ScreenMatchMode screenMatchMode() const { return m_screenMatchMode; }
  void setScreenMatchMode(ScreenMatchMode mode);
  // 0 matches the width, 1 the height, between them a blend (in log scale).
  float matchWidthOrHeight() const { return m_matchWidthOrHeight; }
  void setMatchWidthOrHeight(float match);
  float referencePixelsPerUnit() const { return m_referencePixelsPerUnit; }
  void setReferencePixelsPerUnit(float pixels) { m_referencePixelsPerUnit = pixels; }

  // The canvas scale factor for a screen (or camera view) of that size in pixels.
  float scaleFactorFor(Vector2 screenSize) const;

  void onEnable() override;
  void onDisable() override;

 private:
  void relayout();

  ScaleMode m_uiScaleMode = ScaleMode::ConstantPixelSize;
  float m_scaleFactor = 1.0f;
  Vector2 m_referenceResolution{800.0f, 600.0f};
  ScreenMatchMode m_screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float m_matchWidthOrHeight = 0.0f;
  float m_referencePixelsPerUnit = 100.0f;
};

inline constexpr EnumEntry<CanvasScaler::ScaleMode> ScaleModeNames[] = {
    {CanvasScaler::ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
    {CanvasScaler::ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"}};
constexpr std::span<const EnumEntry<CanvasScaler::ScaleMode>> enumEntries(CanvasScaler::ScaleMode) {
  return ScaleModeNames;
}
inline constexpr EnumEntry<CanvasScaler::ScreenMatchMode> ScreenMatchModeNames[] = {
    {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
    {CanvasScaler::ScreenMatchMode::Expand, "Expand"},
    {CanvasScaler::ScreenMatchMode::Shrink, "Shrink"}};
constexpr std::span<const EnumEntry<CanvasScaler::ScreenMatchMode>> enumEntries(
    CanvasScaler::ScreenMatchMode) {
  return ScreenMatchModeNames;
}

}  // namespace engine
