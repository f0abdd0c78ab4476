#pragma once

#include <cstdint>

namespace engine {

namespace detail {
struct TimeState {
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float smoothDeltaTime = 0.0f;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1.0f;
  double time = 0.0;
  double fixedTime = 0.0;
  double unscaledTime = 0.0;
  double fixedAccumulator = 0.0;
  std::int64_t frameCount = 0;
  std::int64_t fixedStepCount = 0;
  bool inFixedStep = false;
};
}  // namespace detail

// The frame clock. The frame loop sets it; everything else reads it. Scaled time moves by
// the frame's real delta times the time scale; inside a fixed step deltaTime() and time()
// answer the fixed-step values, as the engine does.
class Time {
 public:
  static float deltaTime() { return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime; }
  static float unscaledDeltaTime() { return s.inFixedStep ? s.fixedDeltaTime : s.unscaledDeltaTime; }
  // An exponentially smoothed deltaTime.
  static float smoothDeltaTime() { return s.smoothDeltaTime; }
  static float fixedDeltaTime() { return s.fixedDeltaTime; }
  static void setFixedDeltaTime(float seconds) { s.fixedDeltaTime = seconds > 0.0001f ? seconds : 0.0001f; }
  static float timeScale() { return s.timeScale; }
  // Negative scales are taken as 0.
  static void setTimeScale(float scale) { s.timeScale = scale > 0.0f ? scale : 0.0f; }

  // Scaled seconds since start (the fixed clock inside a fixed step).
  static float time() { return static_cast<float>(timeAsDouble()); }
  static double timeAsDouble() { return s.inFixedStep ? s.fixedTime : s.time; }
  static float fixedTime() { return static_cast<float>(s.fixedTime); }
  static float unscaledTime() { return static_cast<float>(s.unscaledTime); }
  static double unscaledTimeAsDouble() { return s.unscaledTime; }
  // Real seconds since start; moves with the frames' real deltas.
  static float realtimeSinceStartup() { return static_cast<float>(s.unscaledTime); }
  static double realtimeSinceStartupAsDouble() { return s.unscaledTime; }
  // Frames begun since start (the current one included while a frame runs).
  static std::int64_t frameCount() { return s.frameCount; }
  // Fixed steps completed since start.
  static std::int64_t fixedStepCount() { return s.fixedStepCount; }
  static bool inFixedTimeStep() { return s.inFixedStep; }

 private:
  friend class Runtime;
  static inline detail::TimeState s;
};

}  // namespace engine
