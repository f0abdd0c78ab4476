#pragma once

#include <functional>

namespace engine {

// Hands an answer of a stand-in service to the main thread (MainThread::post: the next
// frame's update). An answer still waiting when the engine is reset is dropped: the run of
// the app that asked for it is gone, and its callers with it. Any thread.
void postServiceAnswer(std::function<void()> answer);

}  // namespace engine
