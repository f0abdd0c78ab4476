/*
 * Drives the engine one frame at a time. step advances the clocks, then starts new behaviours and
 * goes through fixed steps, input, update, routines, late update, end of frame and destruction,
 * calling World, Input, RoutineRunner and the hooks of a phase. The phase is set before each stage
 * because routine waits read it to decide which frame they are due in. Hooks and phase live in one
 * static state; advance splits a span of time into steps, and shutdown and reset tear the systems
 * down.
 */
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/base/Log.h"
#include "engine/objects/World.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace {

struct Hook {
  Runtime::HookId id;
  FramePhase phase;
  std::function<void()> run;
  bool removed = false;
};

struct RuntimeState {
  FramePhase phase = FramePhase::Idle;
  // A deque keeps a running hook in place while hooks are added; removed ones are erased
  // only after a pass, so a hook may remove itself while it runs.
  std::deque<Hook> hooks;
  Runtime::HookId nextHookId = 1;
  bool hooksRemoved = false;
  std::vector<std::function<void()>> resetHooks;
  std::vector<std::function<void()>> shutdownHooks;
};

RuntimeState& state() {
  static RuntimeState runtime;
  return runtime;
}

void runHooks(FramePhase phase) {
  RuntimeState& s = state();
  // Hooks added during the pass lie beyond this count and first run in the next pass of their
  // phase.
  std::size_t count = s.hooks.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (s.hooks[i].phase != phase || s.hooks[i].removed) continue;
    try {
      s.hooks[i].run();
    } catch (const std::exception& error) {
      Log::exception(error);
    }
  }
  if (s.hooksRemoved) {
    std::erase_if(s.hooks, [](const Hook& hook) { return hook.removed; });
    s.hooksRemoved = false;
  }
}

constexpr float SmoothingFactor = 0.2f;

}  // namespace

FramePhase Runtime::phase() { return state().phase; }

void Runtime::step(float deltaTime) {
  RuntimeState& s = state();
  if (s.phase != FramePhase::Idle) {
    Log::error("Runtime::step was called from inside a frame; ignored.");
    return;
  }
  // The negated test also turns NaN into 0, which would otherwise spread into the clocks.
  if (!(deltaTime >= 0.0f)) deltaTime = 0.0f;
  detail::TimeState& t = Time::s;
  ++t.frameCount;
  t.unscaledDeltaTime = deltaTime;
  t.deltaTime = deltaTime * t.timeScale;
  // Moves a fifth of the way to the new value: from 0.020 with a delta of 0.030 to 0.022.
  t.smoothDeltaTime = t.frameCount == 1 ? t.deltaTime
                                        : t.smoothDeltaTime + (t.deltaTime - t.smoothDeltaTime) * SmoothingFactor;
  t.unscaledTime += deltaTime;
  t.time += t.deltaTime;

  s.phase = FramePhase::Start;
  World::startNewBehaviours();

  // Fixed steps run on the scaled clock until it catches up with this frame.
  s.phase = FramePhase::FixedStep;
  t.fixedAccumulator += t.deltaTime;
  double fixed = t.fixedDeltaTime;
  // With a fixed step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over. The small
  // tolerance keeps rounding from delaying a due step, and can leave the rest just below zero.
  while (t.fixedAccumulator + 1e-9 >= fixed) {
    t.fixedAccumulator -= fixed;
    t.fixedTime += fixed;
    t.inFixedStep = true;
    World::fixedUpdate();
    runHooks(FramePhase::FixedStep);
    ++t.fixedStepCount;
    RoutineRunner::resumeFixedStepWaits();
    t.inFixedStep = false;
  }
  if (t.fixedAccumulator < 0.0) t.fixedAccumulator = 0.0;

  s.phase = FramePhase::Input;
  // The start hooks and fixed steps above still see the previous frame's input.
  Input::beginFrame();
  runHooks(FramePhase::Input);

  s.phase = FramePhase::Update;
  World::update();
  runHooks(FramePhase::Update);

  s.phase = FramePhase::Routines;
  RoutineRunner::resumeFrameWaits();

  s.phase = FramePhase::LateUpdate;
  World::lateUpdate();
  runHooks(FramePhase::LateUpdate);

  s.phase = FramePhase::EndOfFrame;
  runHooks(FramePhase::EndOfFrame);
  RoutineRunner::resumeEndOfFrameWaits();

  s.phase = FramePhase::Destroy;
  World::destroyRequested();
  s.phase = FramePhase::Idle;
}

void Runtime::advance(float seconds, float deltaTime) {
  if (!(deltaTime > 0.0f)) return;
  double done = 0.0;
  while (done + 1e-9 < seconds) {
    // The last step is cut to fit: 1.0 second in steps of 0.4 gives 0.4, 0.4 and 0.2.
    float frame = static_cast<float>(std::min<double>(deltaTime, seconds - done));
    step(frame);
    done += frame;
  }
}

// A hook runs only in the phases for which step calls runHooks: FixedStep, Input, Update,
// LateUpdate and EndOfFrame.
Runtime::HookId Runtime::addHook(FramePhase phase, std::function<void()> hook) {
  RuntimeState& s = state();
  HookId id = s.nextHookId++;
  s.hooks.push_back({id, phase, std::move(hook)});
  return id;
}

void Runtime::removeHook(HookId id) {
  RuntimeState& s = state();
  for (Hook& hook : s.hooks) {
    if (hook.id == id && !hook.removed) {
      hook.removed = true;
      s.hooksRemoved = true;
    }
  }
  // Inside a frame runHooks may be walking the list, so the erasing is left to it.
  if (s.phase == FramePhase::Idle && s.hooksRemoved) {
    std::erase_if(s.hooks, [](const Hook& hook) { return hook.removed; });
    s.hooksRemoved = false;
  }
}

void Runtime::addResetHook(std::function<void()> hook) { state().resetHooks.push_back(std::move(hook)); }

// Quit messages and hooks come first, while the routines and the world still exist. Routines go
// before the world because ending one touches its host.
void Runtime::shutdown() {
  World::sendApplicationQuit();
  for (std::size_t i = 0; i < state().shutdownHooks.size(); ++i) {
    std::function<void()> hook = state().shutdownHooks[i];
    try {
      hook();
    } catch (const std::exception& error) {
      Log::exception(error);
    }
  }
  RoutineRunner::reset();
  World::reset();
}

void Runtime::addShutdownHook(std::function<void()> hook) { state().shutdownHooks.push_back(std::move(hook)); }

void Runtime::reset() {
  RoutineRunner::reset();
  World::reset();
  RoutineRunner::reset();
  Time::s = detail::TimeState{};
  state().phase = FramePhase::Idle;
  Input::reset();
  Application::reset();
  // A copy of each: a reset hook may make another system install its own on first use.
  for (std::size_t i = 0; i < state().resetHooks.size(); ++i) {
    std::function<void()> hook = state().resetHooks[i];
    hook();
  }
}

}  // namespace engine
