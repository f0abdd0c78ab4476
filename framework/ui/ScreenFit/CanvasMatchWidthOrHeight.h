#pragma once

#include "engine/objects/MonoBehaviour.h"

// Chooses the canvas scaler's width-or-height match from the screen's aspect ratio, once,
// when created: in portrait a screen narrower than 3:5 fits the width; in landscape a screen
// flatter than 5:3 fits the height.
class CanvasMatchWidthOrHeight : public engine::MonoBehaviour {
 public:
  enum class eMode { Portrait = 0, Landscape = 1 };

  explicit CanvasMatchWidthOrHeight(eMode mode_ = eMode::Portrait) : mode(mode_) {}
  void awake() override;

  eMode mode = eMode::Portrait;
};
