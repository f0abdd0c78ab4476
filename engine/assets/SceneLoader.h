#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AsyncOperation.h"

namespace engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

// The app's scenes by name. A scene is a builder that creates its root objects; it runs
// with the new scene active, so GameObject::create puts them there.
//
// Single mode replaces every loaded scene (the one that survives scene loads stays) and
// makes the new one active; additive mode adds it beside the others and leaves the active
// scene as it is. A load asked for during a frame builds the new scene at once and unloads
// the replaced ones at the end of that frame, so the caller is never destroyed under its
// own feet; outside a frame both happen at once. An asynchronous load reports progress
// below 1 for a frame and builds the scene in the frame after, when it turns done.
class SceneLoader {
 public:
  using Builder = std::function<void(Scene& scene)>;

  // A name already registered keeps its first builder (an error is logged).
  static bool registerScene(std::string name, Builder builder);
  static bool unregisterScene(std::string_view name);
  static bool isRegistered(std::string_view name);

  // Loads at once. An unknown name is logged and changes nothing (null).
  static Scene* loadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // Starts a load; an unknown name is logged and gives null.
  static std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name,
                                                         LoadSceneMode mode = LoadSceneMode::Single);

  // Told of every scene once it is built (after its builder), with the mode it was loaded
  // in; none to stop. One listener: the app's (its scene log).
  using LoadedListener = std::function<void(const Scene& scene, LoadSceneMode mode)>;
  static void setLoadedListener(LoadedListener listener);

  // Frames an asynchronous load spends before its scene is built.
  static constexpr int asyncLoadFrames = 2;
};

}  // namespace engine
