#pragma once

#include <functional>

#include "engine/base/Vector3.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"

namespace engine {
class CanvasGroup;
class Transform;
}  // namespace engine

// The tweens of the loading screens' show and hide animations. They run on real time, so
// that a time scale of 0 (a paused game) does not hold a loading screen, and fades are
// linear. A part the template lacks is skipped: its tween is an empty handle, and a step
// waiting on it goes on at once.
class LoadingTweens {
 public:
  LoadingTweens() = delete;

  static void setAlpha(engine::CanvasGroup* group, float alpha);
  static engine::Tween fade(engine::CanvasGroup* group, float end, float duration);
  static engine::Tween scale(engine::Transform* target, engine::Vector3 end, float duration, engine::Ease ease);
  // Runs `done` when the tween completes, or at once for an empty handle.
  static void whenDone(engine::Tween tween, std::function<void()> done);
};
