#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/assets/AsyncOperation.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"

namespace engine {

// How assets of one type are found by resource path. Each loadable type specialises it with
// `static std::shared_ptr<T> load(std::string_view resourcePath)` (null when nothing is
// there); templates and text assets are specialised here, sprites beside Sprite.
template <class T>
struct AssetLoader;

template <>
struct AssetLoader<Template> {
  static std::shared_ptr<Template> load(std::string_view resourcePath) {
    return std::const_pointer_cast<Template>(Templates::find(resourcePath));
  }
};

template <>
struct AssetLoader<TextAsset> {
  static std::shared_ptr<TextAsset> load(std::string_view resourcePath) {
    std::optional<TextAsset> asset = Resources::loadTextAsset(resourcePath);
    return asset ? std::make_shared<TextAsset>(std::move(*asset)) : nullptr;
  }
};

// Typed loads of assets by resource path, the engine's background work (asynchronous
// loads, unloading unused assets) and the memory collection. Background work advances in
// the frame loop's update phase, before routines resume, so a routine polling an operation
// sees it done in the frame it finished.
class Assets {
 public:
  template <class T>
  static std::shared_ptr<T> load(std::string_view resourcePath) {
    return AssetLoader<T>::load(resourcePath);
  }

  // Starts a background load; the request is done in the next frame, with the asset or null.
  template <class T>
  static std::shared_ptr<AssetRequest> loadAsync(std::string_view resourcePath) {
    auto request = std::make_shared<AssetRequest>(std::type_index(typeid(T)));
    std::string path(resourcePath);
    schedule(request, [path](AsyncOperation& operation) {
      static_cast<AssetRequest&>(operation).finish(AssetLoader<T>::load(path));
      return true;
    });
    return request;
  }

  // Frees assets nothing refers to any more; done in the next frame.
  static std::shared_ptr<AsyncOperation> unloadUnusedAssets();
  // A full collection of unreferenced memory. Memory here is freed as it is released, so it
  // does nothing but count.
  static void collect();

  static int unloadUnusedAssetsCount();
  static int collectCount();

  // One step of an operation, run once per frame until it answers true (it then completes
  // the operation itself or is completed by the queue).
  using Step = std::function<bool(AsyncOperation&)>;
  static void schedule(std::shared_ptr<AsyncOperation> operation, Step step);
  // Runs one frame's worth of background work (the frame loop does it; tests may too).
  static void advancePending();
  static std::size_t pendingCount();
  // Drops unfinished background work and the counters (between tests).
  static void reset();
};

}  // namespace engine
