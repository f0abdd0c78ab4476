#include "engine/assets/ResourceRequest.h"

#include <exception>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Runs one step; false (logged) when it threw.
bool runStep(const ResourceRequest::Completion& step, ResourceRequest& request) {
  try {
    step(request);
    return true;
  } catch (const std::exception& error) {
    Log::error("A completion step of the load of \"" + request.path() + "\" failed");
    Log::exception(error);
    return false;
  }
}

}  // namespace

void ResourceRequest::addCompletion(Completion step) {
  if (!m_done) {
    m_steps.push_back(std::move(step));
    return;
  }
  if (!m_failed) m_failed = !runStep(step, *this);
}

void ResourceRequest::complete(std::optional<TextAsset> asset) {
  if (m_done) return;
  m_asset = std::move(asset);
  // Steps added by a running step run too, after the ones before them.
  for (std::size_t i = 0; i < m_steps.size() && !m_failed; ++i) {
    Completion step = m_steps[i];
    m_failed = !runStep(step, *this);
  }
  m_steps.clear();
  m_done = true;
}

}  // namespace engine
