#pragma once

#include "engine/base/Rect.h"

namespace engine {

// The device screen, in pixels with the origin at the bottom-left. A phone held upright by
// default; tests and the app set other sizes.
class Screen {
 public:
  // Sleep time-outs: the screen never dims, or it follows the device's setting.
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;

  static int width() { return s_width; }
  static int height() { return s_height; }
  static float dpi() { return s_dpi; }
  // The part of the screen not covered by notches and rounded corners.
  static Rect safeArea() { return s_safeArea; }

  // Also resets the safe area to the whole screen, and lays out the root canvases again.
  static void setResolution(int width, int height);
  static void setSafeArea(Rect area) { s_safeArea = area; }
  static void setDpi(float dpi) { s_dpi = dpi; }
  // Seconds without input before the screen dims, or NeverSleep or SystemSetting (the
  // default).
  static int sleepTimeout() { return s_sleepTimeout; }
  static void setSleepTimeout(int timeout) { s_sleepTimeout = timeout; }

 private:
  static inline int s_width = 1080;
  static inline int s_height = 1920;
  static inline float s_dpi = 420.0f;
  static inline Rect s_safeArea{0.0f, 0.0f, 1080.0f, 1920.0f};
  static inline int s_sleepTimeout = SystemSetting;
};

}  // namespace engine
