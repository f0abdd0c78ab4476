/*
 * Creates tweens as cores owned by the shared TweenRunner and hands them out as light handles. The
 * factories fill in a core's kind, target, duration and end values; only the value tweens also set
 * their start here. A handle pairs the core's pointer with the generation it had when wrapped, and
 * live() checks both before a setter or kill() touches the core. An outdated or empty handle
 * therefore does nothing, and chained calls on it still work.
 */
#include "engine/motion/Tween.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/motion/TweenRunner.h"
#include "engine/objects/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

using detail::TweenCore;
using detail::TweenKind;
using detail::TweenRunner;

namespace {

// Answers null without a target. makeVector(), makeNumber() and wrap() pass that null on, so the
// caller ends up with an empty handle. A negative duration becomes 0.
TweenCore* make(TweenKind kind, Object* target, float duration) {
  if (!target) {
    Log::warning("A tween was asked for without a target; nothing runs.");
    return nullptr;
  }
  TweenCore* core = TweenRunner::instance().create(kind, target);
  core->duration = std::max(duration, 0.0f);
  return core;
}

TweenCore* makeVector(TweenKind kind, Object* target, Vector3 end, float duration) {
  TweenCore* core = make(kind, target, duration);
  if (core) {
    core->to[0] = end.x;
    core->to[1] = end.y;
    core->to[2] = end.z;
  }
  return core;
}

TweenCore* makeNumber(TweenKind kind, Object* target, float end, float duration) {
  TweenCore* core = make(kind, target, duration);
  if (core) core->to[0] = end;
  return core;
}

// `direction` turned about a random axis across it by up to `degrees`.
Vector3 turned(Vector3 direction, float degrees) {
  // The cross product gives an axis at right angles to the direction, so the turn changes the
  // direction by the full angle. It almost vanishes when the random vector is nearly parallel;
  // right and then up are tried instead, and no direction is parallel to both.
  Vector3 axis = Vector3::cross(direction, Random::onUnitSphere());
  if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::cross(direction, Vector3::right());
  if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::cross(direction, Vector3::up());
  return Quaternion::angleAxis(Random::range(-degrees, degrees), axis.normalized()) * direction;
}

// Rounds each component to a whole number, so small offsets vanish: (0.3, 1.7, 0) becomes (0, 2,
// 0).
Vector3 snapped(Vector3 v) {
  return {static_cast<float>(Mathf::roundToInt(v.x)), static_cast<float>(Mathf::roundToInt(v.y)),
          static_cast<float>(Mathf::roundToInt(v.z))};
}

}  // namespace

Tween Tween::wrap(TweenCore* core) { return core ? Tween(core, core->generation) : Tween(); }

// The core is usable only while its generation still matches the handle's and it is alive. The
// answer holds for the moment of the call, so each operation asks again rather than keeping the
// pointer.
TweenCore* Tween::live() const {
  return m_core && m_core->generation == m_generation && m_core->state == TweenCore::State::Alive ? m_core
                                                                                                   : nullptr;
}

Tween Tween::scale(Transform* target, Vector3 end, float duration) {
  return wrap(makeVector(TweenKind::LocalScale, target, end, duration));
}
Tween Tween::scale(Transform* target, float end, float duration) {
  return scale(target, Vector3{end, end, end}, duration);
}
Tween Tween::moveLocal(Transform* target, Vector3 end, float duration) {
  return wrap(makeVector(TweenKind::LocalMove, target, end, duration));
}
Tween Tween::move(Transform* target, Vector3 end, float duration) {
  return wrap(makeVector(TweenKind::Move, target, end, duration));
}
Tween Tween::anchorPos(RectTransform* target, Vector2 end, float duration) {
  return wrap(makeVector(TweenKind::AnchorPos, target, {end.x, end.y, 0.0f}, duration));
}
Tween Tween::anchorPosX(RectTransform* target, float end, float duration) {
  return wrap(makeNumber(TweenKind::AnchorPosX, target, end, duration));
}
Tween Tween::anchorPosY(RectTransform* target, float end, float duration) {
  return wrap(makeNumber(TweenKind::AnchorPosY, target, end, duration));
}

Tween Tween::fade(CanvasGroup* target, float end, float duration) {
  TweenCore* core = makeNumber(TweenKind::CanvasAlpha, target, end, duration);
  // The new core is passed along with the group, and only when one was made. Fades of a Graphic do
  // not take this step.
  if (core) TweenRunner::instance().replaceFades(target, core);
  return wrap(core);
}
Tween Tween::fade(Graphic* target, float end, float duration) {
  return wrap(makeNumber(TweenKind::GraphicAlpha, target, end, duration));
}
Tween Tween::color(Graphic* target, Color end, float duration) {
  TweenCore* core = make(TweenKind::GraphicColor, target, duration);
  if (core) {
    core->to[0] = end.r;
    core->to[1] = end.g;
    core->to[2] = end.b;
    core->to[3] = end.a;
  }
  return wrap(core);
}
Tween Tween::fillAmount(Image* target, float end, float duration) {
  return wrap(makeNumber(TweenKind::FillAmount, target, end, duration));
}

Tween Tween::value(float from, float end, float duration, std::function<void(float)> setter) {
  // Goes straight to the runner, because make() refuses a null target and a value tween starts
  // without one; setTarget() can give it one later.
  TweenCore* core = TweenRunner::instance().create(TweenKind::Float, nullptr);
  core->duration = std::max(duration, 0.0f);
  core->from[0] = from;
  core->to[0] = end;
  core->floatSetter = std::move(setter);
  return wrap(core);
}
Tween Tween::value(int from, int end, float duration, std::function<void(int)> setter) {
  TweenCore* core = TweenRunner::instance().create(TweenKind::Int, nullptr);
  core->duration = std::max(duration, 0.0f);
  // Whole-number tweens keep their ends in integer fields of their own, apart from the from and to
  // arrays.
  core->intFrom = from;
  core->intTo = end;
  core->intSetter = std::move(setter);
  return wrap(core);
}

Tween Tween::shakePosition(Transform* target, float duration, float strength, int vibrato, float randomness,
                           bool snapping, bool fadeOut) {
  TweenCore* core = make(TweenKind::Shake, target, duration);
  if (!core) return {};
  // Uses the core's duration, which is already held at 0 or above. A vibrato of 10 over 0.5
  // seconds gives 5 segments; the minimum of 2 leaves at least one displaced point between the
  // ends.
  int segments = std::max(2, static_cast<int>(static_cast<float>(vibrato) * core->duration));
  std::vector<Vector3>& points = core->shakePoints;
  // One point more than there are segments, all zero. The loop fills only the inner ones, so the
  // shake starts and ends without an offset.
  points.assign(static_cast<std::size_t>(segments) + 1, Vector3::zero());
  Vector3 direction = Random::onUnitSphere();
  for (int i = 1; i < segments; ++i) {
    // Each point swings to the opposite side of the one before, turned by up to `randomness`
    // degrees either way; with 0 the shake runs back and forth along one line.
    if (i > 1) direction = turned(-direction, randomness);
    // Fading out shrinks the reach evenly: strength 10 over 5 segments gives 8, 6, 4, 2 for the
    // inner points, where it would otherwise be 10 for each.
    float reach = fadeOut ? strength * (1.0f - static_cast<float>(i) / static_cast<float>(segments)) : strength;
    Vector3 offset = direction * reach;
    // Only the stored offset is rounded; `direction` stays exact for the next swing.
    points[static_cast<std::size_t>(i)] = snapping ? snapped(offset) : offset;
  }
  return wrap(core);
}

int Tween::kill(const Object* target, bool complete) { return TweenRunner::instance().kill(target, complete); }

int Tween::activeCount() { return TweenRunner::instance().activeCount(); }

Tween& Tween::setEase(Ease ease) {
  if (TweenCore* core = live()) core->ease = ease;
  return *this;
}

Tween& Tween::setDelay(float seconds) {
  if (TweenCore* core = live()) core->delay = std::max(seconds, 0.0f);
  return *this;
}

Tween& Tween::setUnscaledTime(bool unscaled) {
  if (TweenCore* core = live()) core->unscaled = unscaled;
  return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
  // A second call replaces the earlier callback instead of adding to it.
  if (TweenCore* core = live()) core->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::setTarget(Object* target) {
  TweenCore* core = live();
  if (!core) return *this;
  // The other kinds were created together with a target of the type they drive, such as an Image
  // for a fill amount, so an arbitrary object cannot take its place.
  if (core->kind != TweenKind::Float && core->kind != TweenKind::Int) {
    Log::warning("Only a value tween takes a target; the tween keeps its own.");
    return *this;
  }
  // These three fields have to change together. Passing null clears hasTarget, which leaves the
  // value tween without a target again.
  core->target = target;
  core->targetKey = target;
  core->hasTarget = target != nullptr;
  return *this;
}

bool Tween::isActive() const { return live() != nullptr; }

void Tween::kill(bool complete) {
  // Ends only this handle's tween, whereas the static kill() goes by target.
  if (TweenCore* core = live()) TweenRunner::instance().finish(*core, complete);
}

}  // namespace engine
