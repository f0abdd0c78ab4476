/*
 * Wraps the engine's tweens for the loading screens, so that a missing part yields an empty handle
 * and `whenDone` still runs its callback.
 */
#include "game/data/loading/LoadingTweens.h"

#include <utility>

#include "engine/objects/Transform.h"
#include "engine/ui/CanvasGroup.h"

void LoadingTweens::setAlpha(engine::CanvasGroup* group, float alpha) {
  if (group) group->setAlpha(alpha);
}

engine::Tween LoadingTweens::fade(engine::CanvasGroup* group, float end, float duration) {
  if (!group) return {};
  engine::Tween tween = engine::Tween::fade(group, end, duration);
  // Unscaled time keeps the fade moving while the game is paused.
  tween.setEase(engine::Ease::Linear).setUnscaledTime();
  return tween;
}

engine::Tween LoadingTweens::scale(engine::Transform* target, engine::Vector3 end, float duration,
                                   engine::Ease ease) {
  if (!target) return {};
  engine::Tween tween = engine::Tween::scale(target, end, duration);
  tween.setEase(ease).setUnscaledTime();
  return tween;
}

void LoadingTweens::whenDone(engine::Tween tween, std::function<void()> done) {
  // An empty handle would never complete. The callback runs inside this call, before the caller's
  // wait loop first tests its flag.
  if (!tween.isActive()) {
    done();
    return;
  }
  tween.onComplete(std::move(done));
}
