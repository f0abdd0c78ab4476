#pragma once

#include <cstdint>
#include <functional>

#include "engine/motion/Tween.h"

namespace engine {

class Object;

// Tweens and callbacks placed on one time line, stepped as one:
//
//   Sequence::create().append(Tween::fade(group, 0.8f, 0.3f)).join(Tween::scale(mask, size, 0.5f))
//       .onComplete(done);
//
// Placing. append puts a tween at the sequence's current end (the latest end of what it
// holds), join at the place of the last tween put in, insert at a given time. A tween's own
// delay shifts its place; its own time setting is ignored (the sequence's counts). Intervals
// lengthen the sequence, callbacks sit at its current end (or at a given time). Put tweens
// in right after making them: a tween that has stepped already, or that is in another
// sequence, is refused (logged) and runs on its own. Sequences do not nest.
//
// Stepping. The sequence steps as a tween does (first in the frame after it was made, by
// scaled or real time, its own delay first). Within a step, what it holds is visited in
// time order: each tween reads its start value when the sequence's time reaches its place
// and ends exactly at its end value, with its completion, in the step that passes its end;
// each callback runs in the step that reaches its time. In the step that reaches the
// sequence's end, everything still open ends at its end value, then the sequence's
// completion runs. An empty sequence completes in its first step.
//
// Life. Killing the sequence (by handle, or by the target of it or of one of its tweens)
// ends all of it. When any of its tweens' targets has been destroyed, the whole sequence
// ends silently: no more writes, no more callbacks.
class Sequence {
 public:
  // An empty handle (inactive).
  Sequence() = default;
  static Sequence create();

  Sequence& append(Tween tween);
  Sequence& join(Tween tween);
  Sequence& insert(float at, Tween tween);
  Sequence& appendInterval(float seconds);
  Sequence& appendCallback(std::function<void()> callback);
  Sequence& insertCallback(float at, std::function<void()> callback);

  Sequence& setDelay(float seconds);
  Sequence& setUnscaledTime(bool unscaled = true);
  Sequence& onComplete(std::function<void()> callback);
  // Makes kill(target) reach the sequence and ends it silently when the object is destroyed.
  Sequence& setTarget(Object* target);

  // The length of its time line so far, in seconds (delay not counted).
  float duration() const;
  bool isActive() const;
  void kill(bool complete = false);

 private:
  detail::TweenCore* live() const;
  detail::TweenCore* m_core = nullptr;
  std::uint32_t m_generation = 0;
};

}  // namespace engine
