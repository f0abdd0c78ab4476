#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/TextAsset.h"

namespace engine {

// An asynchronous load of one text asset. Requests complete on the main thread, one per
// frame, in the order they were issued; a request's completion steps run in the order they
// were added, before isDone() turns true, so a poller always sees their effects.
class ResourceRequest {
 public:
  using Completion = std::function<void(ResourceRequest&)>;

  explicit ResourceRequest(std::string resourcePath) : m_path(std::move(resourcePath)) {}

  const std::string& path() const { return m_path; }
  bool isDone() const { return m_done; }
  float progress() const { return m_done ? 1.0f : 0.0f; }
  // The loaded asset once done; null before, or when no such asset exists.
  const TextAsset* asset() const { return m_asset ? &*m_asset : nullptr; }

  // Adds a step run when the load completes; on a request already done it runs at once.
  // A step that throws is logged and ends the request: the steps after it do not run.
  void addCompletion(Completion step);

  // Completes the request with `asset` (none when it was not found). Called by Resources.
  void complete(std::optional<TextAsset> asset);

 private:
  std::string m_path;
  std::optional<TextAsset> m_asset;
  std::vector<Completion> m_steps;
  bool m_done = false;
  bool m_failed = false;
};

}  // namespace engine
