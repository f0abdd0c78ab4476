#include "engine/services/ServiceAnswers.h"

#include <atomic>
#include <cstdint>
#include <utility>

#include "engine/runtime/Runtime.h"
#include "engine/services/MainThread.h"

namespace engine {

namespace {

std::atomic<std::uint64_t>& generation() {
  static std::atomic<std::uint64_t> value{0};
  return value;
}

// Hooked when the program loads: answers are posted from any thread, and the frame loop's
// hooks may only be added on the main thread.
const bool hooked = (Runtime::addResetHook([] { ++generation(); }), true);

}  // namespace

void postServiceAnswer(std::function<void()> answer) {
  MainThread::post([asked = generation().load(), answer = std::move(answer)] {
    if (asked == generation().load() && answer) answer();
  });
}

}  // namespace engine
