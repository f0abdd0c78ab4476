#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Hands work from any thread to the main thread: posted actions run in the update phase of
// the next frame, in the order posted. An action that throws is logged and the rest still run.
class MainThread {
 public:
  static void post(std::function<void()> action);
  // Hooks the queue into the frame loop; call it on the main thread before other threads
  // post (a post from the main thread does it too).
  static void install();
  // The thread that first used the engine's frame loop or this class.
  static bool isMainThread();
  static std::size_t pendingCount();
  // Runs the actions posted so far (the frame loop does this; tests may too).
  static void runPending();
};

}  // namespace engine
