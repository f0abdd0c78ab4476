#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/motion/Ease.h"
#include "engine/objects/Ref.h"

namespace engine::detail {

// What a tween writes, and so which target class it holds.
enum class TweenKind : std::uint8_t {
  LocalScale,    // Transform
  LocalMove,     // Transform
  Move,          // Transform, world position
  AnchorPos,     // RectTransform
  AnchorPosX,    // RectTransform
  AnchorPosY,    // RectTransform
  CanvasAlpha,   // CanvasGroup
  GraphicColor,  // Graphic
  GraphicAlpha,  // Graphic
  FillAmount,    // Image
  Float,         // a setter, optionally bound to an object
  Int,           // a setter, optionally bound to an object
  Shake,         // Transform, local position
  Sequence,      // nested tweens and callbacks
};

// One tween or sequence. Cores are pooled by the runner and handed out through handles that
// carry the generation they were made in, so a handle to a finished tween reads inactive.
struct TweenCore {
  enum class State : std::uint8_t { Free, Alive, Done };

  // A tween or callback placed on a sequence's time line.
  struct Entry {
    float at = 0.0f;
    TweenCore* tween = nullptr;
    std::function<void()> callback;
    bool done = false;
  };

  std::uint32_t generation = 1;
  State state = State::Free;
  TweenKind kind = TweenKind::Float;
  Ease ease = Ease::OutQuad;
  bool unscaled = false;
  bool started = false;
  bool hasTarget = false;  // a tween whose target is gone ends silently
  bool replaced = false;   // a nested fade that a newer fade of its group replaced
  TweenCore* parent = nullptr;
  std::int64_t createdFrame = 0;
  float delay = 0.0f;
  float duration = 0.0f;
  float time = 0.0f;  // seconds stepped, delay included
  Ref<Object> target;
  const Object* targetKey = nullptr;
  float from[4] = {};
  float to[4] = {};
  int intFrom = 0;
  int intTo = 0;
  std::function<void(float)> floatSetter;
  std::function<void(int)> intSetter;
  std::function<void()> onComplete;
  std::vector<Vector3> shakePoints;  // offsets from the start, the first and last zero
  std::vector<Entry> entries;        // sequences: in time order
  float placement = 0.0f;            // sequences: where the last tween was placed
};

// The pool of tweens and their stepping, in the frame's update phase after the behaviours'
// update. Everything here runs on the main thread.
class TweenRunner {
 public:
  static TweenRunner& instance();

  // A live core of that kind, made in the current frame (so first stepped in the next).
  TweenCore* create(TweenKind kind, const Object* target);
  // Steps every live tween made before this frame by the frame's (scaled or real) delta.
  void step();
  // Ends a live standalone tween or sequence: to its end with its callbacks when
  // `complete`, else where it is and silently.
  void finish(TweenCore& core, bool complete);
  int kill(const Object* target, bool complete);
  // A fade newly made on a canvas group ends the ones running on it.
  void replaceFades(const Object* group, const TweenCore* except);
  // Moves a standalone tween onto a sequence's time line at `at` (plus its own delay);
  // false (logged) when it cannot go there.
  bool nest(TweenCore& sequence, TweenCore& tween, float at);
  bool placeCallback(TweenCore& sequence, float at, std::function<void()> callback);
  int activeCount() const;
  void reset();

 private:
  // What one step of a tween came to.
  enum class Progress { Running, Arrived, TargetGone };

  TweenRunner();
  // Moves a standalone tween or sequence on by dt (to its end when toEnd) and writes its
  // targets; true once it has arrived and is still alive. A gone target ends it silently.
  // Completions of nested tweens and callbacks run as they are passed.
  bool advance(TweenCore& core, float dt, bool toEnd);
  Progress applyAt(TweenCore& core, float elapsed, bool toEnd);
  bool advanceSequence(TweenCore& sequence, bool toEnd);
  void captureStart(TweenCore& core);
  void write(TweenCore& core, float eased, bool atEnd);
  bool targetGone(const TweenCore& core) const;
  bool matches(const TweenCore& core, const Object* target) const;
  // Ends the core: its handles read inactive from here on.
  void end(TweenCore& core);
  void complete(TweenCore& core);
  void release(TweenCore& core);
  // Returns ended cores to the pool once no step or kill is under way.
  void releaseFinished();

  std::vector<std::unique_ptr<TweenCore>> m_cores;
  std::vector<TweenCore*> m_free;
  std::vector<TweenCore*> m_active;  // standalone tweens and sequences
  int m_busy = 0;                     // steps and kills under way
};

}  // namespace engine::detail
