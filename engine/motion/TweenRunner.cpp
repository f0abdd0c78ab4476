/*
 * Keeps tweens and sequences as pooled cores and moves them once per frame. A core is created into
 * the active list, and each step takes it through advance and applyAt, which read the start value
 * on the first pass and then write the target. Nested tweens leave that list and are driven by
 * their sequence. Ending a core only marks it Done and bumps its generation; it stays listed until
 * m_busy is back to zero, because callbacks may start or kill tweens in the middle of a pass.
 */
#include "engine/motion/TweenRunner.h"

#include <algorithm>
#include <exception>

#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "engine/motion/Tween.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::detail {

namespace {

Vector3 vector3(const float (&v)[4]) { return {v[0], v[1], v[2]}; }
void store(float (&v)[4], Vector3 value) {
  v[0] = value.x;
  v[1] = value.y;
  v[2] = value.z;
}
void store(float (&v)[4], Color value) {
  v[0] = value.r;
  v[1] = value.g;
  v[2] = value.b;
  v[3] = value.a;
}

// At the end the target number itself is returned, since the sum can miss it: from 100000000 to 1
// the float difference rounds to -100000000 and the sum gives 0.
float between(const TweenCore& core, int i, float eased, bool atEnd) {
  return atEnd ? core.to[i] : core.from[i] + (core.to[i] - core.from[i]) * eased;
}
Vector3 between3(const TweenCore& core, float eased, bool atEnd) {
  return atEnd ? vector3(core.to) : Vector3::lerpUnclamped(vector3(core.from), vector3(core.to), eased);
}

// A callback of a tween must not take the frame loop down with it.
template <class Callback, class... Args>
void safeCall(const Callback& callback, Args... args) {
  if (!callback) return;
  try {
    callback(args...);
  } catch (const std::exception& error) {
    Log::exception(error);
  }
}

// With 5 points there are 4 segments, so a progress of 0.6 gives 2.4: 40% of the way from
// points[2] to points[3]. The clamp is needed because an ease may overshoot 0..1.
Vector3 shakeOffset(const TweenCore& core, float eased) {
  const std::vector<Vector3>& points = core.shakePoints;
  int segments = static_cast<int>(points.size()) - 1;
  if (segments < 1) return Vector3::zero();
  float at = Mathf::clamp01(eased) * static_cast<float>(segments);
  // Progress 1 gives at = segments; staying on the last segment with a fraction of 1 lands on the
  // last point instead of reading past it.
  int index = std::min(static_cast<int>(at), segments - 1);
  return Vector3::lerpUnclamped(points[index], points[index + 1], at - static_cast<float>(index));
}

}  // namespace

TweenRunner& TweenRunner::instance() {
  static TweenRunner runner;
  return runner;
}

TweenRunner::TweenRunner() {
  Runtime::addHook(FramePhase::Update, [] { instance().step(); });
  Runtime::addResetHook([] { instance().reset(); });
}

// Cores sit behind unique_ptr, so their addresses hold when m_cores grows. End values, duration
// and setters are left to the caller; the generation is not touched because release has already
// moved it past older handles.
TweenCore* TweenRunner::create(TweenKind kind, const Object* target) {
  TweenCore* core;
  if (m_free.empty()) {
    m_cores.push_back(std::make_unique<TweenCore>());
    core = m_cores.back().get();
  } else {
    core = m_free.back();
    m_free.pop_back();
  }
  core->state = TweenCore::State::Alive;
  core->kind = kind;
  core->ease = kind == TweenKind::Shake ? Ease::Linear : Tween::defaultEase;
  core->unscaled = false;
  core->started = false;
  // Tells a tween that never had a target from one whose target is gone, as both have an empty
  // reference.
  core->hasTarget = target != nullptr;
  core->replaced = false;
  core->parent = nullptr;
  core->createdFrame = Time::frameCount();
  core->delay = 0.0f;
  core->duration = 0.0f;
  core->time = 0.0f;
  core->target = const_cast<Object*>(target);
  core->targetKey = target;
  core->placement = 0.0f;
  m_active.push_back(core);
  return core;
}

void TweenRunner::step() {
  if (m_active.empty()) return;
  ++m_busy;
  const std::int64_t frame = Time::frameCount();
  const float scaled = Time::deltaTime();
  const float real = Time::unscaledDeltaTime();
  // By index: completions may start tweens, which join the list (and wait for the next frame).
  for (std::size_t i = 0; i < m_active.size(); ++i) {
    TweenCore* core = m_active[i];
    if (core->state != TweenCore::State::Alive || core->createdFrame >= frame) continue;
    if (advance(*core, core->unscaled ? real : scaled, false)) complete(*core);
  }
  --m_busy;
  releaseFinished();
}

bool TweenRunner::advance(TweenCore& core, float dt, bool toEnd) {
  if (targetGone(core)) {
    end(core);
    return false;
  }
  if (!toEnd) core.time += dt;
  if (!toEnd && core.time < core.delay) return false;
  if (core.kind == TweenKind::Sequence) return advanceSequence(core, toEnd) && core.state == TweenCore::State::Alive;
  float elapsed = toEnd ? core.duration : core.time - core.delay;
  Progress progress = applyAt(core, elapsed, toEnd);
  if (progress == Progress::TargetGone) end(core);
  // A setter called by the write may have killed this very tween, and then its completion must not
  // run, or not run again.
  return progress == Progress::Arrived && core.state == TweenCore::State::Alive;
}

TweenRunner::Progress TweenRunner::applyAt(TweenCore& core, float elapsed, bool toEnd) {
  if (core.hasTarget && !core.target) return Progress::TargetGone;
  if (!core.started) {
    core.started = true;
    captureStart(core);
  }
  // A duration of 0 or less is at its end at once, so the division below is reached only with a
  // positive duration.
  bool atEnd = toEnd || elapsed >= core.duration;
  // A replaced fade writes nothing but still arrives on time, so its sequence goes on as planned.
  if (!core.replaced) write(core, atEnd ? 1.0f : evaluateEase(core.ease, elapsed / core.duration), atEnd);
  return atEnd ? Progress::Arrived : Progress::Running;
}

// Passes the entries that are due in time order, so one long step can start and finish several.
// True only at the end of the time line with the sequence still alive.
bool TweenRunner::advanceSequence(TweenCore& sequence, bool toEnd) {
  sequence.started = true;
  const float t = toEnd ? sequence.duration : sequence.time - sequence.delay;
  const bool atEnd = toEnd || t >= sequence.duration;
  const std::uint32_t generation = sequence.generation;
  // A callback or setter run below may end this sequence; this is checked after each entry so that
  // later ones do not run.
  auto killed = [&] { return sequence.state != TweenCore::State::Alive || sequence.generation != generation; };
  // The entries do not change while the sequence runs (nothing is placed on a started
  // one, and its memory is released only after the step), so they are visited in place.
  for (TweenCore::Entry& entry : sequence.entries) {
    if (entry.done) continue;
    if (!atEnd && t < entry.at) break;
    if (!entry.tween) {
      // Marked first, so that a completing kill from inside the callback does not run it a second
      // time.
      entry.done = true;
      safeCall(entry.callback);
    } else {
      TweenCore& tween = *entry.tween;
      // Time within the tween: placed at 0.5, at t = 0.8 it is 0.3 in.
      Progress progress = applyAt(tween, atEnd ? tween.duration : t - entry.at, atEnd);
      // An earlier callback in this loop may have destroyed the target after advance checked it.
      if (progress == Progress::TargetGone) {
        end(sequence);
        return false;
      }
      if (progress == Progress::Arrived) {
        entry.done = true;
        tween.state = TweenCore::State::Done;
        ++tween.generation;
        if (!tween.replaced) {
          std::function<void()> callback = std::move(tween.onComplete);
          safeCall(callback);
        }
      }
    }
    if (killed()) return false;
  }
  return atEnd;
}

// The casts are unchecked: the kind must fit the class of the target. Single-number kinds,
// AnchorPosY included, use slot 0, where write looks for them.
void TweenRunner::captureStart(TweenCore& core) {
  Object* target = core.target.get();
  switch (core.kind) {
    case TweenKind::LocalScale: store(core.from, static_cast<Transform*>(target)->localScale()); break;
    case TweenKind::LocalMove:
    case TweenKind::Shake: store(core.from, static_cast<Transform*>(target)->localPosition()); break;
    case TweenKind::Move: store(core.from, static_cast<Transform*>(target)->position()); break;
    case TweenKind::AnchorPos: {
      Vector2 at = static_cast<RectTransform*>(target)->anchoredPosition();
      core.from[0] = at.x;
      core.from[1] = at.y;
      break;
    }
    case TweenKind::AnchorPosX: core.from[0] = static_cast<RectTransform*>(target)->anchoredPosition().x; break;
    case TweenKind::AnchorPosY: core.from[0] = static_cast<RectTransform*>(target)->anchoredPosition().y; break;
    case TweenKind::CanvasAlpha: core.from[0] = static_cast<CanvasGroup*>(target)->alpha(); break;
    case TweenKind::GraphicColor: store(core.from, static_cast<Graphic*>(target)->color()); break;
    case TweenKind::GraphicAlpha: core.from[0] = static_cast<Graphic*>(target)->color().a; break;
    case TweenKind::FillAmount: core.from[0] = static_cast<Image*>(target)->fillAmount(); break;
    case TweenKind::Float:
    case TweenKind::Int:
    case TweenKind::Sequence: break;  // their start is given
  }
}

void TweenRunner::write(TweenCore& core, float eased, bool atEnd) {
  Object* target = core.target.get();
  switch (core.kind) {
    case TweenKind::LocalScale: static_cast<Transform*>(target)->setLocalScale(between3(core, eased, atEnd)); break;
    case TweenKind::LocalMove: static_cast<Transform*>(target)->setLocalPosition(between3(core, eased, atEnd)); break;
    case TweenKind::Move: static_cast<Transform*>(target)->setPosition(between3(core, eased, atEnd)); break;
    case TweenKind::AnchorPos:
      static_cast<RectTransform*>(target)->setAnchoredPosition(
          {between(core, 0, eased, atEnd), between(core, 1, eased, atEnd)});
      break;
    case TweenKind::AnchorPosX: {
      auto* rect = static_cast<RectTransform*>(target);
      rect->setAnchoredPosition({between(core, 0, eased, atEnd), rect->anchoredPosition().y});
      break;
    }
    case TweenKind::AnchorPosY: {
      auto* rect = static_cast<RectTransform*>(target);
      rect->setAnchoredPosition({rect->anchoredPosition().x, between(core, 0, eased, atEnd)});
      break;
    }
    case TweenKind::CanvasAlpha: static_cast<CanvasGroup*>(target)->setAlpha(between(core, 0, eased, atEnd)); break;
    case TweenKind::GraphicColor: {
      Color from{core.from[0], core.from[1], core.from[2], core.from[3]};
      Color to{core.to[0], core.to[1], core.to[2], core.to[3]};
      static_cast<Graphic*>(target)->setColor(atEnd ? to : Color::lerpUnclamped(from, to, eased));
      break;
    }
    case TweenKind::GraphicAlpha: {
      auto* graphic = static_cast<Graphic*>(target);
      graphic->setColor(graphic->color().withAlpha(between(core, 0, eased, atEnd)));
      break;
    }
    case TweenKind::FillAmount: static_cast<Image*>(target)->setFillAmount(between(core, 0, eased, atEnd)); break;
    case TweenKind::Float: safeCall(core.floatSetter, between(core, 0, eased, atEnd)); break;
    case TweenKind::Int:
      // The end is handed over as an int because a float cannot hold each one: 16777217 would come
      // out as 16777216.
      safeCall(core.intSetter, atEnd ? core.intTo
                                   : Mathf::roundToInt(static_cast<float>(core.intFrom) +
                                                       static_cast<float>(core.intTo - core.intFrom) * eased));
      break;
    case TweenKind::Shake: {
      Vector3 origin = vector3(core.from);
      static_cast<Transform*>(target)->setLocalPosition(atEnd ? origin : origin + shakeOffset(core, eased));
      break;
    }
    case TweenKind::Sequence: break;
  }
}

// Looks at entries not reached yet as well, so losing one nested target ends the whole sequence
// early.
bool TweenRunner::targetGone(const TweenCore& core) const {
  if (core.hasTarget && !core.target) return true;
  // A nested tween that has ended no longer needs its target.
  for (const TweenCore::Entry& entry : core.entries) {
    if (entry.tween && !entry.done && entry.tween->hasTarget && !entry.tween->target) return true;
  }
  return false;
}

bool TweenRunner::matches(const TweenCore& core, const Object* target) const {
  if (core.targetKey == target) return true;
  for (const TweenCore::Entry& entry : core.entries) {
    if (entry.tween && entry.tween->targetKey == target) return true;
  }
  return false;
}

void TweenRunner::end(TweenCore& core) {
  core.state = TweenCore::State::Done;
  ++core.generation;
}

// Ended before the callback runs, so code in there sees an inactive handle and cannot complete the
// tween twice.
void TweenRunner::complete(TweenCore& core) {
  end(core);
  std::function<void()> callback = std::move(core.onComplete);
  safeCall(callback);
}

// Nested cores are refused, since their sequence owns their timing. Counting as busy keeps the
// core from being pooled while advance and the completion still use it.
void TweenRunner::finish(TweenCore& core, bool complete) {
  if (core.state != TweenCore::State::Alive || core.parent) return;
  ++m_busy;
  if (!complete) {
    end(core);
  } else if (advance(core, 0.0f, true)) {
    this->complete(core);
  }
  --m_busy;
  releaseFinished();
}

int TweenRunner::kill(const Object* target, bool complete) {
  if (!target) return 0;
  int killed = 0;
  // Holds off the release inside finish, which would shrink m_active under this loop.
  ++m_busy;
  // Only those running now: tweens that completions start meanwhile are left alone.
  const std::size_t count = m_active.size();
  for (std::size_t i = 0; i < count; ++i) {
    TweenCore& core = *m_active[i];
    if (core.state != TweenCore::State::Alive || !matches(core, target)) continue;
    finish(core, complete);
    ++killed;
  }
  --m_busy;
  releaseFinished();
  return killed;
}

// Standalone fades are ended, but a nested one is only marked, so that its sequence keeps its
// length and its other entries.
void TweenRunner::replaceFades(const Object* group, const TweenCore* except) {
  for (TweenCore* core : m_active) {
    if (core == except || core->state != TweenCore::State::Alive) continue;
    if (core->kind == TweenKind::CanvasAlpha && core->targetKey == group) end(*core);
    for (TweenCore::Entry& entry : core->entries) {
      if (entry.tween && !entry.done && entry.tween->kind == TweenKind::CanvasAlpha && entry.tween->targetKey == group)
        entry.tween->replaced = true;
    }
  }
}

bool TweenRunner::nest(TweenCore& sequence, TweenCore& tween, float at) {
  if (sequence.state != TweenCore::State::Alive || tween.state != TweenCore::State::Alive) return false;
  if (sequence.started) {
    Log::error("A sequence that has started takes no more tweens.");
    return false;
  }
  if (&tween == &sequence || tween.kind == TweenKind::Sequence || tween.parent || tween.started || tween.time > 0.0f) {
    Log::error("A tween that is running, or in a sequence already, cannot be put into a sequence.");
    return false;
  }
  // Off the active list, or step would move it as well as the sequence. From here the sequence's
  // clock and unscaled flag drive it.
  auto it = std::find(m_active.begin(), m_active.end(), &tween);
  if (it != m_active.end()) m_active.erase(it);
  tween.parent = &sequence;
  // The delay becomes part of the place: at 0.5 with a delay of 0.2 and a duration of 1, it starts
  // at 0.7 and the sequence lasts at least 1.7.
  float place = at + tween.delay;
  // upper_bound goes behind entries of the same time, so those run in the order they were placed.
  auto slot = std::upper_bound(sequence.entries.begin(), sequence.entries.end(), place,
                               [](float value, const TweenCore::Entry& entry) { return value < entry.at; });
  sequence.entries.insert(slot, TweenCore::Entry{place, &tween, {}, false});
  sequence.duration = std::max(sequence.duration, place + tween.duration);
  return true;
}

bool TweenRunner::placeCallback(TweenCore& sequence, float at, std::function<void()> callback) {
  if (sequence.state != TweenCore::State::Alive) return false;
  if (sequence.started) {
    Log::error("A sequence that has started takes no more callbacks.");
    return false;
  }
  auto slot = std::upper_bound(sequence.entries.begin(), sequence.entries.end(), at,
                               [](float value, const TweenCore::Entry& entry) { return value < entry.at; });
  sequence.entries.insert(slot, TweenCore::Entry{at, nullptr, std::move(callback), false});
  // A callback after the last tween lengthens the sequence; without this it would run early, when
  // that tween arrives.
  sequence.duration = std::max(sequence.duration, at);
  return true;
}

int TweenRunner::activeCount() const {
  return static_cast<int>(
      std::count_if(m_active.begin(), m_active.end(), [](const TweenCore* core) { return core->state == TweenCore::State::Alive; }));
}

// Nested cores are not in m_active, so this is their way back to the pool; the recursion is one
// level deep because nest refuses sequences. clear() keeps the vectors' storage for the next use.
void TweenRunner::release(TweenCore& core) {
  for (TweenCore::Entry& entry : core.entries) {
    if (entry.tween) release(*entry.tween);
  }
  core.entries.clear();
  core.shakePoints.clear();
  core.target.reset();
  core.targetKey = nullptr;
  core.floatSetter = nullptr;
  core.intSetter = nullptr;
  core.onComplete = nullptr;
  core.parent = nullptr;
  core.state = TweenCore::State::Free;
  ++core.generation;
  m_free.push_back(&core);
}

void TweenRunner::releaseFinished() {
  // Only outside every step and kill: a callback still running may belong to a core here.
  if (m_busy > 0) return;
  std::erase_if(m_active, [this](TweenCore* core) {
    if (core->state == TweenCore::State::Alive) return false;
    release(*core);
    return true;
  });
}

// Releases live cores too, with no completion run; the new generation makes their handles
// inactive.
void TweenRunner::reset() {
  for (TweenCore* core : m_active) release(*core);
  m_active.clear();
}

}  // namespace engine::detail
