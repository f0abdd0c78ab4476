#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

class MonoBehaviour;

// What a suspended routine waits for.
enum class WaitKind : std::uint8_t { NextFrame, Seconds, RealSeconds, EndOfFrame, FixedStep };

struct WaitInstruction {
  WaitKind kind = WaitKind::NextFrame;
  double seconds = 0.0;
};

// `co_await nextFrame()`: resumes in the next frame, after the behaviours' update (in the
// same frame when asked from a start hook or a fixed step, whose frame has not updated yet).
constexpr WaitInstruction nextFrame() { return {WaitKind::NextFrame, 0.0}; }
// Resumes in the first frame whose scaled time has moved on by `seconds`.
constexpr WaitInstruction waitSeconds(double seconds) { return {WaitKind::Seconds, seconds}; }
// The same in real (unscaled) time.
constexpr WaitInstruction waitRealSeconds(double seconds) { return {WaitKind::RealSeconds, seconds}; }
// Resumes at the end of the current frame (of the next one outside a frame).
constexpr WaitInstruction endOfFrame() { return {WaitKind::EndOfFrame, 0.0}; }
// Resumes after the fixed updates of the next fixed step.
constexpr WaitInstruction fixedStep() { return {WaitKind::FixedStep, 0.0}; }

// The handle of a started routine. It stays set after the routine ends (isRunning() then
// reads false) until its owner resets it; stopping an ended routine does nothing.
class Coroutine {
 public:
  Coroutine() = default;
  explicit operator bool() const { return m_generation != 0; }
  bool isRunning() const;
  void reset() { *this = Coroutine(); }
  bool operator==(const Coroutine&) const = default;

 private:
  friend class RoutineRunner;
  Coroutine(std::uint32_t slot, std::uint32_t generation) : m_slot(slot), m_generation(generation) {}
  std::uint32_t m_slot = 0;
  std::uint32_t m_generation = 0;
};

// A frame-stepped routine: a C++20 coroutine returned unstarted, started on a host through
// startCoroutine. Inside it, `co_await` takes a wait instruction, another Routine (started
// on the same host and waited for; stopping the outer one leaves it running) or the
// Coroutine handle of a running routine (waited for).
// Routines take their arguments by value and hold no reference across a co_await.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      destroy();
      m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
  }
  ~Routine() { destroy(); }
  // True while it holds a routine not yet started.
  explicit operator bool() const { return static_cast<bool>(m_handle); }

  struct WaitAwaiter;
  struct RoutineAwaiter;
  struct HandleAwaiter;

 private:
  friend class RoutineRunner;
  explicit Routine(Handle handle) : m_handle(handle) {}
  Handle release() { return std::exchange(m_handle, {}); }
  void destroy() {
    if (m_handle) std::exchange(m_handle, {}).destroy();
  }
  Handle m_handle;
};

struct Routine::WaitAwaiter {
  WaitInstruction wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Handle routine) const;
  void await_resume() const noexcept {}
};
struct Routine::RoutineAwaiter {
  Routine child;
  bool await_ready() const noexcept { return !child; }
  bool await_suspend(Handle routine);
  void await_resume() const noexcept {}
};
struct Routine::HandleAwaiter {
  Coroutine awaited;
  bool await_ready() const noexcept { return !awaited.isRunning(); }
  bool await_suspend(Handle routine) const;
  void await_resume() const noexcept {}
};

struct Routine::promise_type {
  std::uint32_t slot = 0;
  std::exception_ptr error;

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() noexcept { error = std::current_exception(); }

  WaitAwaiter await_transform(WaitInstruction wait) { return {wait}; }
  RoutineAwaiter await_transform(Routine&& child) { return {std::move(child)}; }
  HandleAwaiter await_transform(Coroutine awaited) { return {awaited}; }

  // Routine frames come from a pool, so starting routines stops allocating once warm.
  static void* operator new(std::size_t size);
  static void operator delete(void* frame, std::size_t size) noexcept;
};


// Starts the routine on the host: its first step runs inside this call. A host whose game
// object is not active in the hierarchy refuses it (logged) and the handle stays empty.
Coroutine startCoroutine(MonoBehaviour& host, Routine routine);
// Stops the routine when it runs on that host; otherwise does nothing.
void stopCoroutine(MonoBehaviour& host, Coroutine routine);
void stopAllCoroutines(MonoBehaviour& host);

// The routines of all hosts, resumed by the frame loop.
class RoutineRunner {
 public:
  static Coroutine start(MonoBehaviour& host, Routine routine);
  static void stop(MonoBehaviour& host, Coroutine routine);
  static void stopAll(MonoBehaviour& host);
  static bool isRunning(Coroutine routine);
  static std::size_t runningCount();

  // Frame loop entry points.
  static void resumeFrameWaits();
  static void resumeEndOfFrameWaits();
  static void resumeFixedStepWaits();
  // Ends every routine (without resuming it).
  static void reset();

  struct Slot;  // one running routine (internal)

 private:
  friend class Routine;
  static void suspendOn(std::uint32_t slot, WaitInstruction wait);
  static bool waitFor(std::uint32_t slot, Coroutine awaited);
  static MonoBehaviour* hostOf(std::uint32_t slot);
  static void resume(std::uint32_t slot);
  static void finish(std::uint32_t slot);
  static void kill(std::uint32_t slot);
  template <class Ready>
  static void resumeWhere(Ready ready);
};

}  // namespace engine
