#pragma once

#include "engine/base/Rect.h"

namespace engine {

// The device screen, in pixels with the origin at the bottom-left. A phone held upright by
// default; tests and the app set other sizes.
class Screen {
 public:
  static int width() { return s_width; }
  static int height() { return s_height; }
  static float dpi() { return s_dpi; }
  // The part of the screen not covered by notches and rounded corners.
  static Rect safeArea() { return s_safeArea; }

  // Also resets the safe area to the whole screen, and lays out the root canvases again.
  static void setResolution(int width, int height);
  static void setSafeArea(Rect area) { s_safeArea = area; }
  static void setDpi(float dpi) { s_dpi = dpi; }

 private:
  static inline int s_width = 1080;
  static inline int s_height = 1920;
  static inline float s_dpi = 420.0f;
  static inline Rect s_safeArea{0.0f, 0.0f, 1080.0f, 1920.0f};
};

}  // namespace engine
