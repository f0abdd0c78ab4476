/*
 * Keeps named scene builders in a registry and turns a name into a loaded scene. Both loadScene
 * and loadSceneAsync copy the registered builder and end in build, which creates the scene, makes
 * it active, runs the builder and then tells the listener. Replaced scenes are unloaded on the
 * spot or queued by handle for an end-of-frame hook, depending on the caller.
 */
#include "engine/assets/SceneLoader.h"

#include <exception>
#include <map>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/objects/Scene.h"
#include "engine/objects/World.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

// Constructed on first use, so a registration made during static initialisation finds a live map.
// std::less<> allows lookups by string_view without building a string.
std::map<std::string, SceneLoader::Builder, std::less<>>& registry() {
  static std::map<std::string, SceneLoader::Builder, std::less<>> scenes;
  return scenes;
}

const SceneLoader::Builder* findBuilder(std::string_view name) {
  auto found = registry().find(name);
  if (found == registry().end()) {
    Log::error("Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered");
    return nullptr;
  }
  return &found->second;
}

SceneLoader::LoadedListener& loadedListener() {
  static SceneLoader::LoadedListener listener;
  return listener;
}

// Scenes replaced by a load made from inside a frame, unloaded at its end.
std::vector<int>& replacedScenes() {
  static std::vector<int> handles;
  return handles;
}

// The queue is taken over and emptied first, so a handle queued while a scene unloads waits for
// the next run. Handles are looked up afresh because a queued scene may already be gone by now.
void unloadReplacedScenes() {
  std::vector<int> handles = std::move(replacedScenes());
  replacedScenes().clear();
  for (int handle : handles) {
    for (Scene* loaded : World::loadedScenes()) {
      if (loaded->handle() == handle && loaded != World::dontDestroyOnLoadScene()) {
        World::unloadScene(loaded);
        // Unloading may change the list being walked, so the loop is left at once.
        break;
      }
    }
  }
}

// Builds the scene. The scenes it replaces go at once when `unloadNow`; otherwise (a load
// asked for by a behaviour, which may belong to a replaced scene) at the end of the frame.
Scene* build(const std::string& name, const SceneLoader::Builder& builder, LoadSceneMode mode, bool unloadNow) {
  // Collected before createScene, so the new scene can't end up among those to unload.
  std::vector<Scene*> previous;
  if (mode == LoadSceneMode::Single) {
    for (Scene* loaded : World::loadedScenes()) {
      if (loaded != World::dontDestroyOnLoadScene()) previous.push_back(loaded);
    }
  }
  Scene* scene = World::createScene(name);
  Scene* active = World::activeScene();
  World::setActiveScene(scene);
  if (unloadNow) {
    for (Scene* old : previous) World::unloadScene(old);
  } else {
    // The static initialiser adds the hook once, at the first load that defers its unloading.
    static const Runtime::HookId endOfFrameHook = Runtime::addHook(FramePhase::EndOfFrame, unloadReplacedScenes);
    (void)endOfFrameHook;
    for (Scene* old : previous) replacedScenes().push_back(old->handle());
  }
  // A builder that throws leaves the scene loaded with what it had made so far; the listener is
  // still told and the scene returned.
  try {
    builder(*scene);
  } catch (const std::exception& error) {
    Log::error("Scene '" + name + "' failed to build: " + error.what());
  }
  // The new scene was active only so that the builder's objects landed in it.
  if (mode == LoadSceneMode::Additive && scene != active) World::setActiveScene(active);
  if (const SceneLoader::LoadedListener& listener = loadedListener()) {
    try {
      listener(*scene, mode);
    } catch (const std::exception& error) {
      Log::exception(error);
    }
  }
  return scene;
}

}  // namespace

bool SceneLoader::registerScene(std::string name, Builder builder) {
  if (registry().contains(name)) {
    Log::error("Scene '" + name + "' is registered already");
    return false;
  }
  registry().emplace(std::move(name), std::move(builder));
  return true;
}

bool SceneLoader::unregisterScene(std::string_view name) {
  auto found = registry().find(name);
  if (found == registry().end()) return false;
  registry().erase(found);
  return true;
}

void SceneLoader::setLoadedListener(LoadedListener listener) { loadedListener() = std::move(listener); }

bool SceneLoader::isRegistered(std::string_view name) { return registry().find(name) != registry().end(); }

Scene* SceneLoader::loadScene(std::string_view name, LoadSceneMode mode) {
  const Builder* builder = findBuilder(name);
  if (!builder) return nullptr;
  Builder copy = *builder;  // the builder may register or unregister scenes
  return build(std::string(name), copy, mode, Runtime::phase() == FramePhase::Idle);
}

std::shared_ptr<AsyncOperation> SceneLoader::loadSceneAsync(std::string_view name, LoadSceneMode mode) {
  const Builder* builder = findBuilder(name);
  if (!builder) return nullptr;
  auto operation = std::make_shared<AsyncOperation>();
  int framesLeft = asyncLoadFrames;
  // The builder is captured by value, so unregistering the name meanwhile doesn't affect this
  // load. With asyncLoadFrames at 2, the first step leaves 1 and reports (2 - 1) / 2 = 0.5; the
  // second reaches 0 and builds.
  Assets::schedule(operation, [name = std::string(name), builder = *builder, mode, framesLeft,
                               frames = asyncLoadFrames](AsyncOperation& running) mutable {
    if (--framesLeft > 0) {
      running.setProgress(static_cast<float>(frames - framesLeft) / static_cast<float>(frames));
      return false;
    }
    // The scenes to replace are those loaded at this step, not at the time of the request.
    build(name, builder, mode, true);
    return true;
  });
  return operation;
}

}  // namespace engine
