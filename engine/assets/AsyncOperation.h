#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace engine {

// Work the engine finishes over later frames (a scene load, an asset load, the unloading of
// unused assets). It moves from progress 0 towards 1 and is then done; it never goes back.
// Everything runs on the main thread.
class AsyncOperation {
 public:
  using Completion = std::function<void(AsyncOperation&)>;

  virtual ~AsyncOperation() = default;

  bool isDone() const { return m_done; }
  // 0 to 1; exactly 1 only once done.
  float progress() const { return m_done ? 1.0f : m_progress; }

  // Runs `step` when the operation is done (at once on one already done), in the order added.
  // A step that throws is logged; the others still run.
  void addCompletion(Completion step);

  // Called by the engine while it works: progress is kept below 1 until complete().
  void setProgress(float progress);
  void complete();

 private:
  std::vector<Completion> m_completions;
  float m_progress = 0.0f;
  bool m_done = false;
};

// An asynchronous load of one asset by resource path. The asset is typed at load time;
// asset<T>() answers null for another type, before the load is done, or when nothing was
// found.
class AssetRequest : public AsyncOperation {
 public:
  explicit AssetRequest(std::type_index type) : m_type(type) {}

  std::type_index type() const { return m_type; }
  template <class T>
  std::shared_ptr<T> asset() const {
    if (!isDone() || m_type != std::type_index(typeid(T))) return nullptr;
    return std::static_pointer_cast<T>(m_asset);
  }

  // Called by the engine: stores the loaded asset (null when none was found) and completes.
  void finish(std::shared_ptr<void> asset) {
    m_asset = std::move(asset);
    complete();
  }

 private:
  std::type_index m_type;
  std::shared_ptr<void> m_asset;
};

}  // namespace engine
