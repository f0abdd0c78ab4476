/*
 * Runs completion steps once when an operation finishes, or at once if it already has, logging
 * standard exceptions they throw.
 */
#include "engine/assets/AsyncOperation.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/base/Log.h"

namespace engine {

void AsyncOperation::addCompletion(Completion step) {
  if (!step) return;
  if (m_done) {
    try {
      step(*this);
    } catch (const std::exception& error) {
      Log::exception(error);
    }
    return;
  }
  m_completions.push_back(std::move(step));
}

void AsyncOperation::setProgress(float progress) {
  if (m_done) return;
  // Below 1 until done, and never backwards.
  m_progress = std::clamp(std::max(progress, m_progress), 0.0f, 0.99f);
}

void AsyncOperation::complete() {
  if (m_done) return;
  // Set before the steps run, so a step that calls complete() again returns early and one that
  // adds a completion has it run immediately.
  m_done = true;
  std::vector<Completion> steps = std::move(m_completions);
  m_completions.clear();
  for (Completion& step : steps) {
    try {
      step(*this);
    } catch (const std::exception& error) {
      Log::exception(error);
    }
  }
}

}  // namespace engine
