/*
 * Runs coroutines step by step on behalf of host behaviours. start moves a routine's handle into a
 * slot and runs its first step; a co_await that suspends goes through an awaiter to suspendOn,
 * which records when the routine is due, or to waitFor, which adds it to another routine's
 * waiters. The three resume passes, called by the frame loop, step the due routines in start
 * order, and finish destroys an ended one and resumes its waiters. Handles pair a slot number with
 * a generation, so a slot can be reused while old handles read as ended.
 */
#include "engine/runtime/Routine.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace {

// Free lists of routine frames by size class; main thread only, like the routines.
constexpr std::size_t FrameClass = 64;
constexpr std::size_t PooledClasses = 32;  // frames up to 2 KiB are pooled
struct FramePool {
  std::vector<void*> free[PooledClasses];
  ~FramePool() {
    for (auto& list : free) {
      for (void* frame : list) ::operator delete(frame);
    }
  }
};
FramePool& framePool() {
  static FramePool pool;
  return pool;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  // Rounds up to a multiple of 64 and counts from 0: 200 bytes give (200 + 63) / 64 - 1 = 3, the
  // class of 256-byte blocks. operator delete must use the same formula, or a block could be
  // handed out for a frame larger than it.
  std::size_t index = (size + FrameClass - 1) / FrameClass - 1;
  if (index >= PooledClasses) return ::operator new(size);
  auto& list = framePool().free[index];
  if (!list.empty()) {
    void* frame = list.back();
    list.pop_back();
    return frame;
  }
  // The block gets the full class size, not the requested one, since a later frame of the same
  // class may need more.
  return ::operator new((index + 1) * FrameClass);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  std::size_t index = (size + FrameClass - 1) / FrameClass - 1;
  if (index >= PooledClasses) {
    ::operator delete(frame);
    return;
  }
  try {
    framePool().free[index].push_back(frame);
  } catch (...) {
    ::operator delete(frame);
  }
}

// State of one routine; a slot without a handle is free for reuse. While waitingOnRoutine is set,
// wait and the due values are left over from an earlier wait and do not count.
struct RoutineRunner::Slot {
  Routine::Handle handle;
  MonoBehaviour* host = nullptr;
  std::uint32_t generation = 0;
  WaitKind wait = WaitKind::NextFrame;
  bool waitingOnRoutine = false;
  bool executing = false;
  bool killed = false;
  std::int64_t readyFrame = 0;
  std::int64_t readyFixedStep = 0;
  double until = 0.0;
  std::vector<Coroutine> waiters;  // routines waiting for this one to end
};

namespace {

struct RunnerState {
  std::vector<RoutineRunner::Slot*> slots;  // index 0 unused, so a slot number is never 0
  std::vector<std::uint32_t> freeSlots;
  std::vector<Coroutine> order;  // running routines in start order (ended ones linger)
  std::size_t running = 0;
  std::uint32_t nextGeneration = 1;
  // The frame pool must outlive the frames this state destroys at exit.
  RunnerState() { framePool(); }
  ~RunnerState() {
    for (RoutineRunner::Slot* slot : slots) {
      if (slot && slot->handle) slot->handle.destroy();
      delete slot;
    }
  }
};

// Slots are separate heap objects, so a pointer to one survives routines started meanwhile.
RunnerState& runner() {
  static RunnerState state;
  return state;
}

}  // namespace

bool Coroutine::isRunning() const { return RoutineRunner::isRunning(*this); }

Coroutine startCoroutine(MonoBehaviour& host, Routine routine) { return RoutineRunner::start(host, std::move(routine)); }
void stopCoroutine(MonoBehaviour& host, Coroutine routine) { RoutineRunner::stop(host, routine); }
void stopAllCoroutines(MonoBehaviour& host) { RoutineRunner::stopAll(host); }

bool RoutineRunner::isRunning(Coroutine routine) {
  RunnerState& s = runner();
  if (routine.m_slot == 0 || routine.m_slot >= s.slots.size()) return false;
  Slot* slot = s.slots[routine.m_slot];
  return slot->generation == routine.m_generation && slot->handle && !slot->killed;
}

std::size_t RoutineRunner::runningCount() { return runner().running; }

Coroutine RoutineRunner::start(MonoBehaviour& host, Routine routine) {
  if (!routine) return {};
  GameObject* object = host.gameObject();
  if (!object || !object->activeInHierarchy() || host.isDestroying()) {
    Log::error("Coroutine couldn't be started because the game object '" + host.name() + "' is inactive!");
    return {};
  }
  World::setRoutineStopper(&RoutineRunner::stopAll);
  RunnerState& s = runner();
  if (s.slots.empty()) s.slots.push_back(nullptr);
  std::uint32_t index;
  if (!s.freeSlots.empty()) {
    index = s.freeSlots.back();
    s.freeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(s.slots.size());
    s.slots.push_back(new Slot());
  }
  Slot& slot = *s.slots[index];
  slot.handle = routine.release();
  // The awaiters get only the coroutine handle and find the slot through this number, so it must
  // be set before the first step.
  slot.handle.promise().slot = index;
  slot.host = &host;
  slot.generation = s.nextGeneration++;
  // Generation 0 marks an empty handle, so the counter skips it on overflow.
  if (s.nextGeneration == 0) s.nextGeneration = 1;
  slot.killed = false;
  slot.waitingOnRoutine = false;
  slot.waiters.clear();
  Coroutine handle(index, slot.generation);
  s.order.push_back(handle);
  ++s.running;
  ++host.m_routineCount;
  // The routine is fully registered by now, because this step may stop it, start others or end it;
  // the returned handle may already read as ended.
  resume(index);
  return handle;
}

void RoutineRunner::resume(std::uint32_t index) {
  Slot* slot = runner().slots[index];
  slot->executing = true;
  slot->waitingOnRoutine = false;
  slot->handle.resume();
  slot->executing = false;
  if (slot->killed || slot->handle.done()) finish(index);
}

void RoutineRunner::suspendOn(std::uint32_t index, WaitInstruction wait) {
  Slot* slot = runner().slots[index];
  slot->wait = wait.kind;
  switch (wait.kind) {
    case WaitKind::NextFrame: {
      // From the start or the fixed steps of a frame, "next frame" is this frame's routine
      // pass, which has not come yet; from later in a frame or between frames, the next one.
      FramePhase phase = Runtime::phase();
      bool early = phase == FramePhase::Start || phase == FramePhase::FixedStep;
      // In frame 10, a wait asked from a start hook is due in frame 10, one asked from the update
      // in frame 11.
      slot->readyFrame = Time::frameCount() + (early ? 0 : 1);
      break;
    }
    case WaitKind::Seconds:
      slot->until = Time::timeAsDouble() + wait.seconds;
      break;
    case WaitKind::RealSeconds:
      slot->until = Time::realtimeSinceStartupAsDouble() + wait.seconds;
      break;
    case WaitKind::EndOfFrame: {
      // The comparison needs the FramePhase values to be in frame order. A wait asked during the
      // end-of-frame phase is due in the next frame, so a loop of such waits steps once a frame.
      bool before = Runtime::phase() != FramePhase::Idle && Runtime::phase() < FramePhase::EndOfFrame;
      slot->readyFrame = Time::frameCount() + (before ? 0 : 1);
      break;
    }
    case WaitKind::FixedStep:
      // The count goes up before the fixed-step pass: asked in fixedUpdate at count 4, the wait is
      // due at 5 and ends in that same step; asked in the pass itself, at 5, it is due at 6.
      slot->readyFixedStep = Time::fixedStepCount() + 1;
      break;
  }
}

// Returns whether the routine stays suspended; false lets it go on at once, as when the awaited
// one is empty or ended in its first step.
bool RoutineRunner::waitFor(std::uint32_t index, Coroutine awaited) {
  RunnerState& s = runner();
  if (s.slots[index]->killed) return true;  // stopped meanwhile: suspend, so it ends
  if (!isRunning(awaited)) return false;
  s.slots[index]->waitingOnRoutine = true;
  s.slots[awaited.m_slot]->waiters.push_back(Coroutine(index, s.slots[index]->generation));
  return true;
}

MonoBehaviour* RoutineRunner::hostOf(std::uint32_t index) { return runner().slots[index]->host; }

void RoutineRunner::finish(std::uint32_t index) {
  RunnerState& s = runner();
  Slot* slot = s.slots[index];
  if (!slot->handle) return;
  // The promise lives in the frame, so the error is copied out before destroy.
  std::exception_ptr error = slot->handle.promise().error;
  slot->handle.destroy();
  slot->handle = {};
  // For a routine stopped during its own step, kill has already lowered the count and cleared the
  // host, so it is not counted off twice.
  if (slot->host) slot->host->m_routineCount--;
  slot->host = nullptr;
  slot->killed = false;
  ++slot->generation;  // the handle now reads as ended
  if (slot->generation == 0) slot->generation = 1;
  --s.running;
  s.freeSlots.push_back(index);
  if (error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      Log::exception(e);
    } catch (...) {
      Log::error("An unknown exception ended a routine.");
    }
  }
  // Waiters resume at once, as when a nested routine returns.
  std::vector<Coroutine> waiters;
  // Taken out first, since the slot is already free: a resumed waiter may start a routine in it,
  // and start clears the slot's waiters.
  waiters.swap(slot->waiters);
  for (Coroutine waiter : waiters) {
    if (!isRunning(waiter)) continue;
    Slot* waiting = s.slots[waiter.m_slot];
    if (waiting->waitingOnRoutine && !waiting->executing) resume(waiter.m_slot);
  }
  waiters.clear();
  if (s.slots[index]->waiters.capacity() == 0) s.slots[index]->waiters.swap(waiters);
}

void RoutineRunner::kill(std::uint32_t index) {
  Slot* slot = runner().slots[index];
  if (!slot->handle || slot->killed) return;
  // A running frame cannot be destroyed, so a routine that stops itself, directly or through a
  // routine it started, is only marked.
  if (slot->executing) {
    // It ends when its current step returns; the host may be gone by then.
    slot->killed = true;
    if (slot->host) slot->host->m_routineCount--;
    slot->host = nullptr;
    return;
  }
  // A killed routine's waiters are not resumed by its end unless they are on other hosts.
  finish(index);
}

void RoutineRunner::stop(MonoBehaviour& host, Coroutine routine) {
  if (!isRunning(routine)) return;
  if (runner().slots[routine.m_slot]->host != &host) return;
  kill(routine.m_slot);
}

void RoutineRunner::stopAll(MonoBehaviour& host) {
  if (host.m_routineCount == 0) return;
  RunnerState& s = runner();
  // The size is read anew each time, so routines that a resumed waiter starts on this host are
  // stopped too; the loop ends early once the host has none left.
  for (std::size_t i = 0; i < s.order.size() && host.m_routineCount > 0; ++i) {
    Coroutine routine = s.order[i];
    if (isRunning(routine) && s.slots[routine.m_slot]->host == &host) kill(routine.m_slot);
  }
}

template <class Ready>
void RoutineRunner::resumeWhere(Ready ready) {
  RunnerState& s = runner();
  // Taken before the pass: routines started by these steps are appended and have already run their
  // first step, so they wait for a later pass. The loop uses indexes because an append may move
  // the list.
  std::size_t count = s.order.size();
  for (std::size_t i = 0; i < count; ++i) {
    Coroutine routine = s.order[i];
    Slot* slot = s.slots[routine.m_slot];
    if (slot->generation != routine.m_generation || !slot->handle || slot->executing || slot->waitingOnRoutine) continue;
    if (ready(*slot)) resume(routine.m_slot);
  }
  // Drop the entries of ended routines, keeping the start order.
  if (s.order.size() != s.running) {
    std::size_t kept = 0;
    for (Coroutine routine : s.order) {
      if (isRunning(routine)) s.order[kept++] = routine;
    }
    s.order.resize(kept);
  }
}

void RoutineRunner::resumeFrameWaits() {
  std::int64_t frame = Time::frameCount();
  double time = Time::timeAsDouble();
  double real = Time::realtimeSinceStartupAsDouble();
  resumeWhere([frame, time, real](const Slot& slot) {
    switch (slot.wait) {
      case WaitKind::NextFrame: return slot.readyFrame <= frame;
      case WaitKind::Seconds: return time >= slot.until;
      case WaitKind::RealSeconds: return real >= slot.until;
      default: return false;
    }
  });
}

void RoutineRunner::resumeEndOfFrameWaits() {
  std::int64_t frame = Time::frameCount();
  resumeWhere([frame](const Slot& slot) { return slot.wait == WaitKind::EndOfFrame && slot.readyFrame <= frame; });
}

void RoutineRunner::resumeFixedStepWaits() {
  std::int64_t step = Time::fixedStepCount();
  resumeWhere([step](const Slot& slot) { return slot.wait == WaitKind::FixedStep && slot.readyFixedStep <= step; });
}

// Raises the generations so that old handles read as ended, and drops the waiters without resuming
// them.
void RoutineRunner::reset() {
  RunnerState& s = runner();
  for (std::size_t i = 1; i < s.slots.size(); ++i) {
    Slot* slot = s.slots[i];
    if (!slot->handle) continue;
    slot->handle.destroy();
    slot->handle = {};
    if (slot->host) slot->host->m_routineCount--;
    slot->host = nullptr;
    slot->waiters.clear();
    ++slot->generation;
    s.freeSlots.push_back(static_cast<std::uint32_t>(i));
  }
  s.order.clear();
  s.running = 0;
}

void Routine::WaitAwaiter::await_suspend(Handle routine) const { RoutineRunner::suspendOn(routine.promise().slot, wait); }

// The child runs its first step inside start, while the parent is still marked executing. If it
// ends there or is refused, waitFor returns false and the parent goes on without losing a frame.
bool Routine::RoutineAwaiter::await_suspend(Handle routine) {
  std::uint32_t parent = routine.promise().slot;
  MonoBehaviour* host = RoutineRunner::hostOf(parent);
  if (!host) return false;  // stopped during this step: it ends when the step returns
  Coroutine started = RoutineRunner::start(*host, std::move(child));
  return RoutineRunner::waitFor(parent, started);
}

bool Routine::HandleAwaiter::await_suspend(Handle routine) const {
  return RoutineRunner::waitFor(routine.promise().slot, awaited);
}

}  // namespace engine
