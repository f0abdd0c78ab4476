#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/Vector3.h"
#include "engine/objects/MonoBehaviour.h"
#include "engine/runtime/Routine.h"

namespace Tamlib {

// Small frame-stepped routines (value ramps, alpha fades, lerps, a camera shake, a
// count-down, delays) and the two operations through which routines are started and
// stopped on a host while keeping at most one per handle. Every callback is optional.
// The co... routines are returned unstarted; their first step runs when started.
class CoroutineHelper {
 public:
  using ValueReport = std::function<void(double value, bool done)>;
  using AlphaReport = std::function<void(float alpha, bool done)>;
  using IntCallback = std::function<void(int value)>;
  using VectorCallback = std::function<void(engine::Vector3 value)>;
  using Callback = std::function<void()>;
  using CoolTimeReport = std::function<void(bool done, int seconds)>;

  // Starts the routine on the host only while the handle is empty, and keeps it there. A
  // routine that ended by itself leaves its handle set.
  static void startCoroutine(engine::MonoBehaviour* host, engine::Coroutine& handle, engine::Routine routine);
  // Stops the handle's routine and clears the handle.
  static void stopCoroutine(engine::MonoBehaviour* host, engine::Coroutine& handle);

  static engine::Coroutine pingPongValue(engine::MonoBehaviour* host, double current, double maximum, float speed,
                                         bool loop, ValueReport report, Callback endCycle);
  static void pingPongAlpha(engine::MonoBehaviour* host, float time, AlphaReport report);

  static engine::Routine coValueUp(double current, double destination, float speed, ValueReport report);
  static engine::Routine coValueDown(double current, double destination, float speed, ValueReport report);
  static engine::Routine coValueChange(engine::MonoBehaviour* host, double current, double destination, float speed,
                                       ValueReport report);
  static engine::Routine coPingPongValue(engine::MonoBehaviour* host, double current, double maximum, float speed,
                                         bool loop, ValueReport report, Callback endCycle);
  static engine::Routine coFadeInAlpha(float time, AlphaReport report);
  static engine::Routine coFadeOutAlpha(float time, AlphaReport report);
  static engine::Routine coPingPongAlpha(engine::MonoBehaviour* host, float time, AlphaReport report);
  static engine::Routine coWaitUnscaleDeltaTimeWait(float waitTime);
  static engine::Routine coLerpVector3(float runTime, engine::Vector3 start, engine::Vector3 end, bool isScaledTime,
                                       VectorCallback callback);
  static engine::Routine coLerp(float runTime, int start, int end, bool isScaledTime, IntCallback callback);
  static engine::Routine coCameraShake(int shakeCount, float shakeWeight, float shakeSpeed, Callback callback);
  static engine::Routine coCoolTime(std::int64_t endTime, CoolTimeReport report);
  static engine::Routine coDelay(float delay, Callback callback);
  static engine::Routine coRealDelay(float delay, Callback callback);
};

}  // namespace Tamlib
