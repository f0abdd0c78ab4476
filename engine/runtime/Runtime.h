#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// The parts of a frame, in order.
enum class FramePhase {
  Idle,        // between frames
  Start,       // start of behaviours new since the last frame
  FixedStep,   // each fixed step: fixed updates, fixed-step hooks (triggers), fixed-step waits
  Input,       // taps and keys of this frame; input hooks (the UI event system)
  Update,      // behaviours' update, then update hooks (tweens, timers)
  Routines,    // routines waiting for the next frame or for seconds
  LateUpdate,  // behaviours' late update, then late hooks
  EndOfFrame,  // end-of-frame hooks, then end-of-frame waits
  Destroy,     // destroys requested during the frame
};

// The frame loop. Tests drive it with exact deltas; the app drives it from a real clock.
class Runtime {
 public:
  // Runs one frame whose real length is `deltaTime` seconds (scaled by Time's time scale).
  static void step(float deltaTime);
  // Runs frames of `deltaTime` until `seconds` of real time have passed.
  static void advance(float seconds, float deltaTime = 1.0f / 32.0f);
  static FramePhase phase();

  using HookId = std::size_t;
  // Work of a lower-level system (input routing, tweens, asset requests...) run in a
  // phase: FixedStep, Input, Update, LateUpdate or EndOfFrame. Hooks run in the order
  // added; removing one (also from inside a hook) takes effect at once.
  static HookId addHook(FramePhase phase, std::function<void()> hook);
  static void removeHook(HookId id);
  // Work of a lower-level system that forgets its state when the engine is reset (running
  // tweens, sounds): run by reset after the objects are gone, in the order added. Reset
  // hooks stay for the life of the process.
  static void addResetHook(std::function<void()> hook);

  // Sends onApplicationQuit, runs the shutdown hooks and destroys every object (the end of
  // the app).
  static void shutdown();
  // Work of a lower-level system at the end of the app, after the behaviours have heard of
  // the quit (the preferences are written then). Shutdown hooks stay for the life of the
  // process.
  static void addShutdownHook(std::function<void()> hook);
  // A fresh engine: objects, routines, time, input, application state, then the reset
  // hooks; frame hooks stay.
  static void reset();
};

// Resets the engine when made and when gone: each test starts from a clean engine.
class RuntimeScope {
 public:
  RuntimeScope() { Runtime::reset(); }
  ~RuntimeScope() { Runtime::reset(); }
  RuntimeScope(const RuntimeScope&) = delete;
  RuntimeScope& operator=(const RuntimeScope&) = delete;
};

}  // namespace engine
