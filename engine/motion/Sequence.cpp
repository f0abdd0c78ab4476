/*
 * Builds a time line of tweens and callbacks through a handle to a core that TweenRunner creates.
 * Each call first resolves the handle with live, so calls on an empty or ended sequence change
 * nothing and chaining still works. Placement rests on two values in the core: duration, where
 * append puts the next tween, and placement, where join puts one.
 */
#include "engine/motion/Sequence.h"

#include <algorithm>

#include "engine/motion/TweenRunner.h"

namespace engine {

using detail::TweenCore;
using detail::TweenKind;
using detail::TweenRunner;

Sequence Sequence::create() {
  Sequence sequence;
  sequence.m_core = TweenRunner::instance().create(TweenKind::Sequence, nullptr);
  sequence.m_generation = sequence.m_core->generation;
  return sequence;
}

// The generation must match as well as the state: it tells this handle's sequence from another one
// held by the same core.
TweenCore* Sequence::live() const {
  return m_core && m_core->generation == m_generation && m_core->state == TweenCore::State::Alive ? m_core
                                                                                                   : nullptr;
}

Sequence& Sequence::append(Tween tween) {
  TweenCore* core = live();
  TweenCore* nested = tween.live();
  if (!core || !nested) return *this;
  // Read before nesting, since the added tween can move the sequence's end.
  float at = core->duration;
  // Placement moves only when the tween was accepted, so a join after a refused tween still lines
  // up with the last accepted one.
  if (TweenRunner::instance().nest(*core, *nested, at)) core->placement = at;
  return *this;
}

Sequence& Sequence::join(Tween tween) {
  TweenCore* core = live();
  TweenCore* nested = tween.live();
  if (core && nested) TweenRunner::instance().nest(*core, *nested, core->placement);
  return *this;
}

Sequence& Sequence::insert(float at, Tween tween) {
  TweenCore* core = live();
  TweenCore* nested = tween.live();
  // Negative times are clamped to the start of the time line.
  at = std::max(at, 0.0f);
  if (core && nested && TweenRunner::instance().nest(*core, *nested, at)) core->placement = at;
  return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
  TweenCore* core = live();
  // Only duration grows, not placement: after a 1 s tween at 0 and an interval of 0.5, append
  // places at 1.5 but join still at 0. Once the sequence has started, intervals are ignored.
  if (core && !core->started) core->duration += std::max(seconds, 0.0f);
  return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> callback) {
  if (TweenCore* core = live()) TweenRunner::instance().placeCallback(*core, core->duration, std::move(callback));
  return *this;
}

Sequence& Sequence::insertCallback(float at, std::function<void()> callback) {
  if (TweenCore* core = live()) TweenRunner::instance().placeCallback(*core, std::max(at, 0.0f), std::move(callback));
  return *this;
}

Sequence& Sequence::setDelay(float seconds) {
  if (TweenCore* core = live()) core->delay = std::max(seconds, 0.0f);
  return *this;
}

Sequence& Sequence::setUnscaledTime(bool unscaled) {
  if (TweenCore* core = live()) core->unscaled = unscaled;
  return *this;
}

Sequence& Sequence::onComplete(std::function<void()> callback) {
  if (TweenCore* core = live()) core->onComplete = std::move(callback);
  return *this;
}

Sequence& Sequence::setTarget(Object* target) {
  if (TweenCore* core = live()) {
    core->target = target;
    core->targetKey = target;
    // Passing null takes the target off again.
    core->hasTarget = target != nullptr;
  }
  return *this;
}

float Sequence::duration() const {
  TweenCore* core = live();
  return core ? core->duration : 0.0f;
}

bool Sequence::isActive() const { return live() != nullptr; }

void Sequence::kill(bool complete) {
  if (TweenCore* core = live()) TweenRunner::instance().finish(*core, complete);
}

}  // namespace engine
