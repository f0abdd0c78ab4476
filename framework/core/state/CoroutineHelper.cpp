/*
 * Moves values over time with coroutines that take one step, report it to a callback and then give
 * up the frame. The single ramps and fades are the building blocks: coValueChange and the two
 * ping-pong routines start them on a host and await the handle, so one ends before the next
 * begins. Progress lives in the locals of the running routine, so two runs do not disturb each
 * other. startCoroutine and stopCoroutine instead work on a handle that the caller owns, and a set
 * handle blocks a new start.
 */
#include "framework/core/state/CoroutineHelper.h"

#include <algorithm>

#include "engine/base/DateTime.h"
#include "engine/base/Mathf.h"
#include "engine/base/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Camera.h"

// The routines below take every argument by value and keep no reference across a
// co_await, as the compiler's coroutine support needs. Nested routines are started in a
// statement of their own before they are awaited: g++ 12 does not destroy the temporaries
// of a co_await operand (a copied callback leaked).

namespace Tamlib {

using engine::Coroutine;
using engine::Routine;
using engine::Time;

// A set handle means the new routine is dropped without running a step. Since a finished routine
// does not clear its handle, call the stop below before starting again on the same handle.
void CoroutineHelper::startCoroutine(engine::MonoBehaviour* host, Coroutine& handle, Routine routine) {
  if (!host || handle) return;
  handle = engine::startCoroutine(*host, std::move(routine));
}

// The handle is cleared even when there is no host, so a later start is not blocked by it.
void CoroutineHelper::stopCoroutine(engine::MonoBehaviour* host, Coroutine& handle) {
  if (!handle) return;
  if (host) engine::stopCoroutine(*host, handle);
  handle.reset();
}

Coroutine CoroutineHelper::pingPongValue(engine::MonoBehaviour* host, double current, double maximum, float speed,
                                         bool loop, ValueReport report, Callback endCycle) {
  if (!host) return {};
  return engine::startCoroutine(*host, coPingPongValue(host, current, maximum, speed, loop, std::move(report),
                                                       std::move(endCycle)));
}

void CoroutineHelper::pingPongAlpha(engine::MonoBehaviour* host, float time, AlphaReport report) {
  if (host) engine::startCoroutine(*host, coPingPongAlpha(host, time, std::move(report)));
}

// Steps by speed units per second of frame time. A destination at or below current skips the loop
// and goes straight to the done report, within the same frame.
Routine CoroutineHelper::coValueUp(double current, double destination, float speed, ValueReport report) {
  while (current < destination) {
    double step = speed * Time::deltaTime();
    // Cuts the last step so that the value never overshoots: from 9 towards 10, a step of 3
    // becomes 1. The destination is then reported twice, first with done false and, a frame later,
    // with done true.
    if (current + step > destination) step = destination - current;
    current += step;
    if (report) report(current, false);
    co_await engine::nextFrame();
  }
  if (report) report(destination, true);
}

// The mirror of coValueUp: speed stays positive and the step is subtracted.
Routine CoroutineHelper::coValueDown(double current, double destination, float speed, ValueReport report) {
  while (current > destination) {
    double step = speed * Time::deltaTime();
    if (current - step < destination) step = current - destination;
    current -= step;
    if (report) report(current, false);
    co_await engine::nextFrame();
  }
  if (report) report(destination, true);
}

// The host must not be null here. Equal values take the downward branch, which reports done at
// once. Only the chosen branch is evaluated, so report is moved from once.
Routine CoroutineHelper::coValueChange(engine::MonoBehaviour* host, double current, double destination, float speed,
                                       ValueReport report) {
  engine::Coroutine ramp =
      current < destination
          ? engine::startCoroutine(*host, coValueUp(current, destination, speed, std::move(report)))
          : engine::startCoroutine(*host, coValueDown(current, destination, speed, std::move(report)));
  co_await ramp;
}

// Ramps from current up to maximum and back down. The callback gets done true twice in a cycle, at
// the top and at the bottom, so only endCycle marks a whole cycle. The host is used unchecked;
// pingPongValue tests it first.
Routine CoroutineHelper::coPingPongValue(engine::MonoBehaviour* host, double current, double maximum, float speed,
                                         bool loop, ValueReport report, Callback endCycle) {
  do {
    std::int64_t cycleFrame = Time::frameCount();
    // The callback is copied, not moved, because the way down and later cycles need it again.
    engine::Coroutine up = engine::startCoroutine(*host, coValueUp(current, maximum, speed, report));
    co_await up;
    engine::Coroutine down = engine::startCoroutine(*host, coValueDown(maximum, current, speed, report));
    co_await down;
    if (endCycle) endCycle();
    // A cycle that took no time (nothing to ramp) would otherwise repeat for ever within
    // one frame.
    if (loop && Time::frameCount() == cycleFrame) co_await engine::nextFrame();
  } while (loop);
}

// Alpha falls from 1 to 0 here: with a time of 2, it is 0.75 after half a second. The division is
// reached only when time is above zero, because otherwise the loop is skipped and just the final 0
// is reported.
Routine CoroutineHelper::coFadeInAlpha(float time, AlphaReport report) {
  float elapsed = 0.0f;
  while (elapsed < time) {
    elapsed += Time::deltaTime();
    if (report) report(std::max(1.0f - elapsed / time, 0.0f), false);
    co_await engine::nextFrame();
  }
  if (report) report(0.0f, true);
}

// The opposite direction, from 0 to 1. The cap at 1 covers a last frame that runs past the end,
// such as 2.1 seconds of 2.
Routine CoroutineHelper::coFadeOutAlpha(float time, AlphaReport report) {
  float elapsed = 0.0f;
  while (elapsed < time) {
    elapsed += Time::deltaTime();
    if (report) report(std::min(elapsed / time, 1.0f), false);
    co_await engine::nextFrame();
  }
  if (report) report(1.0f, true);
}

// Has no end of its own, so it runs until it is stopped from outside. Alpha goes 1 to 0 and back
// to 1, with a done report at both ends.
Routine CoroutineHelper::coPingPongAlpha(engine::MonoBehaviour* host, float time, AlphaReport report) {
  while (true) {
    std::int64_t cycleFrame = Time::frameCount();
    engine::Coroutine fadeIn = engine::startCoroutine(*host, coFadeInAlpha(time, report));
    co_await fadeIn;
    engine::Coroutine fadeOut = engine::startCoroutine(*host, coFadeOutAlpha(time, report));
    co_await fadeOut;
    // Fades of no length end at once; wait a frame so the loop cannot spin within one.
    if (Time::frameCount() == cycleFrame) co_await engine::nextFrame();
  }
}

// Adds up unscaled frame time, so a changed time scale does not alter the wait. It ends on a frame
// boundary, at or after waitTime.
Routine CoroutineHelper::coWaitUnscaleDeltaTimeWait(float waitTime) {
  float elapsed = 0.0f;
  while (elapsed < waitTime) {
    elapsed += Time::unscaledDeltaTime();
    co_await engine::nextFrame();
  }
}

// There is no done flag: the last call is the one that gets end, when t is clamped to 1. A runTime
// of zero or less makes no call at all, so a caller that needs the end value must set it itself.
Routine CoroutineHelper::coLerpVector3(float runTime, engine::Vector3 start, engine::Vector3 end, bool isScaledTime,
                                       VectorCallback callback) {
  float elapsed = 0.0f;
  while (elapsed < runTime) {
    elapsed += isScaledTime ? Time::deltaTime() : Time::unscaledDeltaTime();
    float t = engine::Mathf::clamp01(elapsed / runTime);
    if (callback) callback(start + (end - start) * t);
    co_await engine::nextFrame();
  }
}

Routine CoroutineHelper::coLerp(float runTime, int start, int end, bool isScaledTime, IntCallback callback) {
  float elapsed = 0.0f;
  while (elapsed < runTime) {
    elapsed += isScaledTime ? Time::deltaTime() : Time::unscaledDeltaTime();
    float t = std::min(elapsed / runTime, 1.0f);
    float value = t * static_cast<float>(end) + (1.0f - t) * static_cast<float>(start);
    // The cast drops the fraction: from 0 to 10, a t of 0.25 gives 2.5 and reports 2. The same
    // number may be reported in several frames running.
    if (callback) callback(static_cast<int>(value));
    co_await engine::nextFrame();
  }
}

// Moves the main camera to shakeCount random points around its starting position, then puts it
// back. The Ref is tested again after each wait because the camera may be destroyed meanwhile; the
// callback still runs then, as it does when there is no camera.
Routine CoroutineHelper::coCameraShake(int shakeCount, float shakeWeight, float shakeSpeed, Callback callback) {
  engine::Camera* camera = engine::Camera::main();
  engine::Ref<engine::Transform> cameraTransform(camera ? camera->transform() : nullptr);
  engine::Vector3 origin = cameraTransform ? cameraTransform->position() : engine::Vector3::zero();
  for (int shake = 0; shake < shakeCount && cameraTransform; ++shake) {
    float r1 = engine::Random::range(-1.0f, 1.0f);
    float r2 = engine::Random::range(-1.0f, 1.0f);
    float u = engine::Mathf::clamp01(engine::Random::range(0.0f, 1.0f));
    engine::Vector3 right = cameraTransform->right() * r1;
    // Blends from a random sideways offset to a random vertical one by u, then scales by
    // shakeWeight. Being relative to origin, the targets do not drift away over many shakes.
    engine::Vector3 offset = (right + (cameraTransform->up() * r2 - right) * u) * shakeWeight;
    engine::Vector3 target = origin + offset;
    engine::Vector3 from = cameraTransform->position();
    // Gives a steady speed whatever the distance: an offset of length 0.5 at speed 10 takes 0.05
    // seconds.
    float duration = offset.magnitude() / shakeSpeed;
    float elapsed = 0.0f;
    while (elapsed < duration && cameraTransform) {
      elapsed += Time::smoothDeltaTime();
      cameraTransform->setPosition(from + (target - from) * engine::Mathf::clamp01(elapsed / duration));
      co_await engine::nextFrame();
    }
  }
  if (cameraTransform) cameraTransform->setPosition(origin);
  if (callback) callback();
}

// Recomputes the rest from the clock on every pass, so delays between passes do not add up. With
// 2.5 seconds left it reports about 2, 1 and 0, then waits one more second before the done report.
Routine CoroutineHelper::coCoolTime(std::int64_t endTime, CoolTimeReport report) {
  engine::DateTime endDate(endTime);
  bool finished = false;
  while (!finished) {
    int remaining = static_cast<int>((endDate - engine::DateTime::now()).totalSeconds());
    if (report) report(false, remaining);
    if (remaining <= 0) finished = true;
    co_await engine::waitSeconds(1.0);
  }
  if (report) report(true, 0);
}

Routine CoroutineHelper::coDelay(float delay, Callback callback) {
  co_await engine::waitSeconds(delay);
  if (callback) callback();
}

Routine CoroutineHelper::coRealDelay(float delay, Callback callback) {
  co_await engine::waitRealSeconds(delay);
  if (callback) callback();
}

}  // namespace Tamlib
