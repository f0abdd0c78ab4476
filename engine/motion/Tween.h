#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/motion/Ease.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Object;
class RectTransform;
class Sequence;
class Transform;

namespace detail {
struct TweenCore;
}

// A tween: a value of a target moved from where it is to an end value over a duration.
// Made by the static functions below and tuned by the chained setters right after:
//
//   Tween::scale(rect, 1.0f, 0.5f).setEase(Ease::OutBack).onComplete([this] { ... });
//
// Timing. Tweens step in every frame's update phase, after the behaviours' update, by the
// frame's scaled delta time (or its real delta with setUnscaledTime). A tween never moves
// in the frame it is made in: made in frame k (or between frames k and k+1) it first moves
// in frame k+1. Its clock counts the delay first; the start value is read from the target
// in the step in which the delay has passed (so a delayed tween starts from wherever an
// earlier tween left the target), and time beyond the delay counts towards the tween.
// In the first step in which the time since the start reaches the duration, the target
// gets exactly the end value and the completion runs, in that step (before routines
// resume, so a routine waiting on a flag the completion sets goes on in the same frame). A
// duration of 0 (or less) ends in its first step after the delay, also while the time
// scale is 0. Callbacks and setters run inside the step; an exception from one is logged.
//
// Eases default to OutQuad (defaultEase); shakes move linearly unless an ease is set.
//
// Life. A tween ends when it arrives, when it is killed (through its handle or its
// target), or, silently, when its target has been destroyed: it then writes nothing more
// and its completion never runs. A new fade of a canvas group ends, silently, the fades
// already running on that group (also one waiting out its delay, or one inside a
// sequence), so the latest fade decides the alpha. Other kinds run side by side: two scale
// tweens of one transform both write it. Runtime::reset ends every tween silently.
//
// The target of a tween is the object it was made on (the transform, canvas group,
// graphic or image; not their game object); a null target makes no tween (a warning is
// logged) and gives an inactive handle.
//
// A handle is a small value; copies refer to the same tween. Once the tween has ended its
// handles read inactive and their setters do nothing. Setters take effect from the next
// step, so call them right after making the tween (and before putting it into a
// sequence). Tweens live in a pool: steady-state stepping does not allocate.
class Tween {
 public:
  static constexpr Ease defaultEase = Ease::OutQuad;

  // An empty handle (inactive).
  Tween() = default;

  // Local scale to `end` (a number: all three axes).
  static Tween scale(Transform* target, Vector3 end, float duration);
  static Tween scale(Transform* target, float end, float duration);
  // Local position, and world position.
  static Tween moveLocal(Transform* target, Vector3 end, float duration);
  static Tween move(Transform* target, Vector3 end, float duration);
  // Anchored position; the X and Y forms leave the other axis as it is at each step.
  static Tween anchorPos(RectTransform* target, Vector2 end, float duration);
  static Tween anchorPosX(RectTransform* target, float end, float duration);
  static Tween anchorPosY(RectTransform* target, float end, float duration);
  // Alpha of a canvas group (replacing its running fades, above) or of a graphic's
  // colour (its red, green and blue stay as they are at each step).
  static Tween fade(CanvasGroup* target, float end, float duration);
  static Tween fade(Graphic* target, float end, float duration);
  // All four channels of a graphic's colour.
  static Tween color(Graphic* target, Color end, float duration);
  // An image's fill amount.
  static Tween fillAmount(Image* target, float end, float duration);
  // A number from `from` to `end`, handed to the setter at each step (the int form rounds
  // half to even). Without a target it runs until it arrives or its handle kills it; with
  // setTarget it also ends with that object and answers kill(target).
  static Tween value(float from, float end, float duration, std::function<void(float)> setter);
  static Tween value(int from, int end, float duration, std::function<void(int)> setter);
  // Shakes the local position about where it is at the start and brings it back there at
  // the end. The shake passes through max(2, int(vibrato x duration)) segments of equal
  // time; each turn point lies `strength` away from the start (shrinking linearly to 0 over
  // the shake with fadeOut), in a direction drawn from the engine's shared random source
  // when the tween is made: the first on the unit sphere, each next one opposite to the
  // last, turned by up to `randomness` degrees. Snapping rounds the offsets to whole units.
  static Tween shakePosition(Transform* target, float duration, float strength = 1.0f, int vibrato = 10,
                             float randomness = 90.0f, bool snapping = false, bool fadeOut = true);

  // Ends the running tweens and sequences of `target` (a sequence counts when its own
  // target or that of one of its tweens is it): where they are and silently, or, with
  // `complete`, at their end values with their completions (a sequence passes all its
  // callbacks first). Answers how many ended. A tween waiting out its delay counts.
  static int kill(const Object* target, bool complete = false);
  // Running standalone tweens and sequences (those inside a sequence not counted).
  static int activeCount();

  Tween& setEase(Ease ease);
  // Seconds to wait before starting; negative counts as 0.
  Tween& setDelay(float seconds);
  // Steps by real time, so a time scale of 0 does not hold the tween.
  Tween& setUnscaledTime(bool unscaled = true);
  // Runs once, in the step that brings the target to its end value (or in a completing kill).
  Tween& onComplete(std::function<void()> callback);
  // Binds a value tween to an object: it ends silently once the object is destroyed and
  // answers kill(object). Other kinds already have their target.
  Tween& setTarget(Object* target);

  // Running: made and not yet ended (also while waiting out its delay, or inside a
  // running sequence).
  bool isActive() const;
  // Ends the tween, as kill(target) does for one tween. Inside a sequence it does nothing:
  // kill the sequence.
  void kill(bool complete = false);

 private:
  friend class Sequence;
  Tween(detail::TweenCore* core, std::uint32_t generation) : m_core(core), m_generation(generation) {}
  static Tween wrap(detail::TweenCore* core);
  detail::TweenCore* live() const;

  detail::TweenCore* m_core = nullptr;
  std::uint32_t m_generation = 0;
};

}  // namespace engine
