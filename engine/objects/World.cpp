/*
 * Keeps the loaded scenes and carries every behaviour through its life cycle, from awake to
 * onDestroy. syncBehaviour compares the state a behaviour should have with the one it was last
 * told about, runs the hooks that bridge the two, and queues it for start; once started it sits in
 * the per-phase lists that runList walks. Requested destruction waits in a queue until
 * destroyRequested works it off. Hooks may create, disable or destroy anything, including their
 * own object, so loops around them go by index or through Ref, and lists that may be in use get
 * null slots instead of erasures.
 */
#include "engine/objects/World.h"

#include <algorithm>
#include <memory>
#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace engine {

namespace {

constexpr int ListCount = 3;  // fixed update, update, late update
// The position here is the k that indexes lists, holes, iterating and m_listIndex alike.
// fixedUpdate, update and lateUpdate pass 0, 1 and 2 as literals, so reordering this table means
// changing them too.
constexpr std::uint8_t listHook[ListCount] = {MonoBehaviour::FixedUpdateHook, MonoBehaviour::UpdateHook,
                                              MonoBehaviour::LateUpdateHook};
constexpr std::string_view SurvivingSceneName = "DontDestroyOnLoad";

}  // namespace

struct World::State {
  std::vector<std::unique_ptr<Scene>> scenes;  // loaded, in load order
  // Held apart from `scenes`, so unloading and the choice of a new active scene cannot pick it.
  std::unique_ptr<Scene> surviving;
  std::vector<Scene*> loadedView;
  Scene* active = nullptr;
  int nextHandle = 1;

  // Slots may be null. A listed behaviour holds its own slot number in m_listIndex, and the two
  // must change together.
  std::vector<MonoBehaviour*> lists[ListCount];
  // The number of null slots in each list.
  int holes[ListCount] = {};
  bool iterating[ListCount] = {};
  // Entries may be null when a queued behaviour was destroyed before its start.
  std::vector<MonoBehaviour*> pendingStart;
  std::vector<Ref<Object>> destroyQueue;
  std::vector<Ref<Object>> destroyBatch;
  // What refreshActivation works through, kept between calls so that turning objects on and
  // off (pooled copies, every few frames) allocates nothing. A hook may change activation
  // again: each call uses the entries above where the lists stood when it began, reaches
  // them by index, and cuts the lists back to that point when it ends.
  std::vector<Ref<GameObject>> activationChanged;
  std::vector<Ref<MonoBehaviour>> activationBehaviours;
  World::RoutineStopper stopper = nullptr;

  State() {
    surviving = std::make_unique<Scene>();
    surviving->m_name = std::string(SurvivingSceneName);
    surviving->m_handle = nextHandle++;
  }
  // Runs when the process ends, without hooks. The queued references are dropped first, while the
  // objects they refer to still exist.
  ~State() {
    destroyQueue.clear();
    destroyBatch.clear();
    for (auto& scene : scenes) {
      for (GameObject* root : scene->m_roots) World::freeTree(root);
    }
    for (GameObject* root : surviving->m_roots) World::freeTree(root);
  }
};

// Built on the first call, so code running during static initialisation can already use it.
World::State& World::state() {
  static State world;
  return world;
}

// Needed whenever a scene comes or goes and whenever the surviving scene turns from empty to
// filled or back. The vector is refilled in place, so a reference obtained from loadedScenes sees
// the change too.
void World::rebuildLoadedView() {
  State& s = state();
  SceneChanges::orderChanged();
  s.loadedView.clear();
  for (auto& scene : s.scenes) s.loadedView.push_back(scene.get());
  if (!s.surviving->m_roots.empty()) s.loadedView.push_back(s.surviving.get());
}

namespace {

// An exception from a hook is logged and ends here, so the caller still finishes its bookkeeping
// and reaches the remaining behaviours.
template <class F>
void guarded(F&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    Log::exception(error);
  } catch (...) {
    Log::error("An unknown exception was thrown by a behaviour.");
  }
}

// Lists parents before their children; destroyGameObject walks the result backwards to free
// children first.
void collectSubtree(GameObject* object, std::vector<GameObject*>& out) {
  out.push_back(object);
  for (Transform* child : object->transform()->children()) collectSubtree(child->gameObject(), out);
}

// Gives a snapshot of references, so hooks may add or destroy components while the caller goes
// through it.
std::vector<Ref<MonoBehaviour>> behavioursOf(GameObject* object) {
  std::vector<Ref<MonoBehaviour>> found;
  for (Component* component : object->components()) {
    if (auto* behaviour = dynamic_cast<MonoBehaviour*>(component)) found.emplace_back(behaviour);
  }
  return found;
}

}  // namespace

// An index below 0 means not listed, which makes a second call harmless. A behaviour appended
// while its list is being run gets its first call in the next run.
void World::registerLists(MonoBehaviour* behaviour) {
  State& s = state();
  for (int k = 0; k < ListCount; ++k) {
    if ((behaviour->m_hooks & listHook[k]) && behaviour->m_listIndex[k] < 0) {
      behaviour->m_listIndex[k] = static_cast<int>(s.lists[k].size());
      s.lists[k].push_back(behaviour);
    }
  }
}

// Leaves a hole instead of erasing, because erasing would shift the slots of later behaviours and
// make a running loop skip one. compactList closes the holes afterwards.
void World::unregisterLists(MonoBehaviour* behaviour) {
  State& s = state();
  for (int k = 0; k < ListCount; ++k) {
    if (int index = behaviour->m_listIndex[k]; index >= 0) {
      s.lists[k][index] = nullptr;
      ++s.holes[k];
      behaviour->m_listIndex[k] = -1;
    }
  }
}

// Nulls the entry rather than erasing it, since startNewBehaviours may be going through the queue
// by index at this moment.
void World::forgetPendingStart(MonoBehaviour* behaviour) {
  for (MonoBehaviour*& pending : state().pendingStart) {
    if (pending == behaviour) pending = nullptr;
  }
}

// Children go first, while the transform that lists them still exists.
void World::freeTree(GameObject* object) {
  for (Transform* child : object->transform()->children()) freeTree(child->gameObject());
  for (Component* component : object->components()) delete component;
  delete object;
}

Scene* World::createScene(std::string name) {
  State& s = state();
  auto scene = std::make_unique<Scene>();
  scene->m_name = std::move(name);
  scene->m_handle = s.nextHandle++;
  Scene* created = scene.get();
  s.scenes.push_back(std::move(scene));
  if (!s.active) s.active = created;
  rebuildLoadedView();
  return created;
}

// Creates a scene when there is none, so callers never get null.
Scene* World::activeScene() {
  State& s = state();
  if (!s.active) createScene("Untitled");
  return s.active;
}

void World::setActiveScene(Scene* scene) {
  State& s = state();
  if (!scene || scene == s.surviving.get()) {
    Log::error("The active scene must be a loaded scene.");
    return;
  }
  s.active = scene;
}

Scene* World::dontDestroyOnLoadScene() { return state().surviving.get(); }

const std::vector<Scene*>& World::loadedScenes() {
  // Makes sure at least one scene exists before the view is handed out.
  activeScene();
  return state().loadedView;
}

// With duplicate names the earliest loaded scene wins. The surviving scene is found only while it
// holds objects.
Scene* World::findScene(std::string_view name) {
  for (Scene* scene : loadedScenes()) {
    if (scene->name() == name) return scene;
  }
  return nullptr;
}

void World::unloadScene(Scene* scene) {
  State& s = state();
  if (!scene || scene == s.surviving.get()) return;
  auto owned = std::find_if(s.scenes.begin(), s.scenes.end(), [&](auto& p) { return p.get() == scene; });
  if (owned == s.scenes.end()) return;
  // Set before the objects are destroyed, so their hooks already see the scene as unloaded.
  scene->m_loaded = false;
  while (!scene->m_roots.empty()) destroyGameObject(scene->m_roots.back());
  // The scene may have moved in the list while hooks ran.
  owned = std::find_if(s.scenes.begin(), s.scenes.end(), [&](auto& p) { return p.get() == scene; });
  // Keeps the scene alive until the function returns, so the view is rebuilt without it before its
  // memory goes.
  std::unique_ptr<Scene> dropped = std::move(*owned);
  s.scenes.erase(owned);
  if (s.active == scene) s.active = s.scenes.empty() ? nullptr : s.scenes.front().get();
  rebuildLoadedView();
  if (!s.active) createScene("Untitled");
}

void World::moveToScene(GameObject* object, Scene* scene) {
  if (!object || !scene || object->transform()->parent()) {
    Log::error("Only a root game object can move to another scene.");
    return;
  }
  // Leaving early keeps the object's place among the roots; removing and adding it again would put
  // it last.
  if (object->m_scene == scene) return;
  removeRoot(object);
  addRoot(object, scene);
}

void World::addRoot(GameObject* object, Scene* scene) {
  SceneChanges::orderChanged();
  object->m_scene = scene;
  scene->m_roots.push_back(object);
  // A size of 1 means the surviving scene was empty until now, so it has to enter the view.
  // removeRoot does the reverse when the last root leaves.
  if (scene == state().surviving.get() && scene->m_roots.size() == 1) rebuildLoadedView();
}

void World::removeRoot(GameObject* object) {
  SceneChanges::orderChanged();
  Scene* scene = object->m_scene;
  // Without a scene the object is in no root list, so there is nothing to take out.
  if (!scene) return;
  auto& roots = scene->m_roots;
  roots.erase(std::remove(roots.begin(), roots.end(), object), roots.end());
  object->m_scene = nullptr;
  if (scene == state().surviving.get() && roots.empty()) rebuildLoadedView();
}

// Accepts a game object or one of its components; other objects are ignored without a message.
void World::makeSurvive(Object* object) {
  GameObject* gameObject = dynamic_cast<GameObject*>(object);
  if (auto* component = dynamic_cast<Component*>(object)) gameObject = component->gameObject();
  if (!gameObject) return;
  if (gameObject->transform()->parent()) {
    Log::warning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
    return;
  }
  moveToScene(gameObject, state().surviving.get());
}

// The links are set before syncBehaviour, which reads m_gameObject. On an active object awake and
// onEnable therefore run before this returns.
void World::attachComponent(GameObject* object, Component* component) {
  SceneChanges::orderChanged();
  component->m_gameObject = object;
  object->m_components.push_back(component);
  if (auto* behaviour = dynamic_cast<MonoBehaviour*>(component)) syncBehaviour(behaviour);
}

// The hooks follow from the difference between the wanted state and m_awoken and m_enabledState,
// so calling it again with nothing changed runs none. Each flag is set before its hook, so a
// nested call from inside the hook does not run that hook twice.
void World::syncBehaviour(MonoBehaviour* behaviour) {
  // Turns false when a hook destroys the behaviour; it is checked after each hook before a member
  // is touched again.
  Ref<MonoBehaviour> alive(behaviour);
  auto objectActive = [behaviour] {
    // m_destroying counts as inactive. That is how the destroy methods get onDisable called: they
    // set the flag and then call syncBehaviour.
    return behaviour->m_gameObject->m_activeInHierarchy && !behaviour->m_destroying;
  };
  if (objectActive() && !behaviour->m_awoken) {
    behaviour->m_awoken = true;
    guarded([&] { behaviour->awake(); });
    if (!alive) return;
  }
  // Worked out only after awake, which may itself have changed the enabled or active state.
  bool wanted = objectActive() && behaviour->m_enabled;
  if (wanted && !behaviour->m_enabledState) {
    behaviour->m_enabledState = true;
    SceneChanges::orderChanged();
    guarded([&] { behaviour->onEnable(); });
    // onEnable may have switched the behaviour off again. The nested call has then already run
    // onDisable, and going on would list a disabled behaviour.
    if (!alive || !behaviour->m_enabledState) return;
    // start runs once, so a behaviour enabled again goes straight back into the lists. A new one
    // is listed only after start, which keeps update from coming before it.
    if (behaviour->m_started) {
      registerLists(behaviour);
    } else if (!behaviour->m_startQueued) {
      behaviour->m_startQueued = true;
      state().pendingStart.push_back(behaviour);
    }
  } else if (!wanted && behaviour->m_enabledState) {
    behaviour->m_enabledState = false;
    SceneChanges::orderChanged();
    // Taken off the lists before the hook, so it gets no further phase calls even if onDisable
    // throws.
    unregisterLists(behaviour);
    guarded([&] { behaviour->onDisable(); });
    if (!alive) return;
  }
  // Disabling the behaviour alone leaves its routines running; they stop when its object is
  // inactive or it is being destroyed.
  if (!objectActive() && behaviour->m_routineCount > 0 && state().stopper) state().stopper(*behaviour);
}

namespace {

// Cuts a list back to its length at construction when the scope ends, however it ends.
template <class T>
class ListMark {
 public:
  // For example, an outer call fills slots 0 to 2 and one of its hooks starts a nested call: that
  // one begins at 3 and cuts back to 3, leaving the outer entries untouched.
  explicit ListMark(std::vector<T>& list) : m_list(list), m_begin(list.size()) {}
  ~ListMark() { m_list.erase(m_list.begin() + static_cast<std::ptrdiff_t>(m_begin), m_list.end()); }
  ListMark(const ListMark&) = delete;
  ListMark& operator=(const ListMark&) = delete;
  std::size_t begin() const { return m_begin; }

 private:
  std::vector<T>& m_list;
  std::size_t m_begin;
};

}  // namespace

// Goes through the whole subtree but lists only objects whose flag flips. When a parent is turned
// on, a child with m_activeSelf false stays inactive and is not listed.
void World::updateActiveFlags(GameObject* object, bool parentActive, std::vector<Ref<GameObject>>& changed) {
  const bool active = object->m_activeSelf && parentActive;
  if (active != object->m_activeInHierarchy) {
    object->m_activeInHierarchy = active;
    changed.emplace_back(object);
  }
  for (Transform* child : object->transform()->children()) updateActiveFlags(child->gameObject(), active, changed);
}

void World::refreshActivation(GameObject* object) {
  State& s = state();
  SceneChanges::orderChanged();
  Transform* parent = object->transform()->parent();
  // A root counts as having an active parent, so its own m_activeSelf decides.
  bool parentActive = !parent || parent->gameObject()->m_activeInHierarchy;
  // Flags first, so every hook sees the whole new state; then the behaviours, parents first.
  ListMark<Ref<GameObject>> changed(s.activationChanged);
  updateActiveFlags(object, parentActive, s.activationChanged);
  const std::size_t changedEnd = s.activationChanged.size();
  for (std::size_t i = changed.begin(); i < changedEnd; ++i) {
    // Looked up afresh by index, because a hook's nested call may have grown and moved the vector.
    // Null means an earlier hook destroyed the object.
    GameObject* at = s.activationChanged[i].get();
    if (!at) continue;
    ListMark<Ref<MonoBehaviour>> behaviours(s.activationBehaviours);
    for (Component* component : at->components()) {
      if (auto* behaviour = dynamic_cast<MonoBehaviour*>(component)) s.activationBehaviours.emplace_back(behaviour);
    }
    const std::size_t behavioursEnd = s.activationBehaviours.size();
    for (std::size_t k = behaviours.begin(); k < behavioursEnd; ++k) {
      // syncBehaviour reads the current flags, so a change made by an earlier hook is respected
      // and not undone.
      if (MonoBehaviour* behaviour = s.activationBehaviours[k].get()) syncBehaviour(behaviour);
    }
  }
}

// Only queues; the work is done in destroyRequested. For game objects and components
// m_destroyQueued keeps a repeated request from adding a second entry.
void World::requestDestroy(Object* object) {
  if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
    if (gameObject->m_destroyQueued || gameObject->m_destroying) return;
    gameObject->m_destroyQueued = true;
  } else if (auto* component = dynamic_cast<Component*>(object)) {
    if (dynamic_cast<Transform*>(component)) {
      Log::error("Destroying the transform component is not permitted. Destroy the game object instead.");
      return;
    }
    if (component->m_destroyQueued || component->m_destroying) return;
    component->m_destroyQueued = true;
  }
  state().destroyQueue.emplace_back(object);
}

void World::destroyNow(Object* object) {
  if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
    destroyGameObject(gameObject);
  } else if (auto* component = dynamic_cast<Component*>(object)) {
    destroyComponent(component);
  } else {
    object->destroyObject();
  }
}

// Hooks run first, while the subtree is still whole and attached; then the object is unlinked, and
// only then is memory freed. Freeing before unlinking would leave a dangling pointer in the
// parent's children or the scene's roots.
void World::destroyGameObject(GameObject* object) {
  if (object->m_destroying) return;
  SceneChanges::orderChanged();
  std::vector<GameObject*> subtree;
  collectSubtree(object, subtree);
  for (GameObject* at : subtree) {
    // The whole subtree is marked before any hook runs, so destroying one of its parts from a hook
    // returns at once instead of freeing it twice.
    at->m_destroying = true;
    for (Component* component : at->m_components) component->m_destroying = true;
  }
  std::vector<Ref<MonoBehaviour>> behaviours;
  for (GameObject* at : subtree) {
    for (Ref<MonoBehaviour>& behaviour : behavioursOf(at)) behaviours.push_back(std::move(behaviour));
  }
  // Two passes: onDisable has been delivered throughout the subtree before the first onDestroy
  // runs.
  for (Ref<MonoBehaviour>& behaviour : behaviours) {
    if (behaviour) syncBehaviour(behaviour);
  }
  for (Ref<MonoBehaviour>& behaviour : behaviours) {
    // A behaviour that never had awake gets no onDestroy either.
    if (behaviour && behaviour->m_awoken) guarded([&] { behaviour->onDestroy(); });
  }
  Transform* transform = object->transform();
  if (Transform* parent = transform->m_parent) {
    auto& siblings = parent->m_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), transform), siblings.end());
    transform->m_parent = nullptr;
  } else {
    removeRoot(object);
  }
  // Everything under the object goes, also what hooks added meanwhile.
  subtree.clear();
  collectSubtree(object, subtree);
  // Backwards, so children are freed before the parents whose transforms list them.
  for (auto at = subtree.rbegin(); at != subtree.rend(); ++at) {
    for (Component* component : (*at)->m_components) {
      if (auto* behaviour = dynamic_cast<MonoBehaviour*>(component)) {
        // A behaviour added by a hook after the marking may still be listed, waiting for start or
        // running routines, so all three are cleared before the delete.
        unregisterLists(behaviour);
        if (behaviour->m_startQueued) forgetPendingStart(behaviour);
        if (behaviour->m_routineCount > 0 && state().stopper) state().stopper(*behaviour);
      }
      component->severLifeline();
      delete component;
    }
    (*at)->m_components.clear();
    (*at)->m_transform = nullptr;
    (*at)->severLifeline();
    delete *at;
  }
}

void World::destroyComponent(Component* component) {
  if (component->m_destroying) return;
  if (dynamic_cast<Transform*>(component)) {
    Log::error("Destroying the transform component is not permitted. Destroy the game object instead.");
    return;
  }
  component->m_destroying = true;
  SceneChanges::orderChanged();
  // Read now, because a hook below may free the component.
  GameObject* object = component->m_gameObject;
  if (auto* behaviour = dynamic_cast<MonoBehaviour*>(component)) {
    Ref<MonoBehaviour> alive(behaviour);
    syncBehaviour(behaviour);
    if (alive && behaviour->m_awoken) guarded([&] { behaviour->onDestroy(); });
    // onDisable or onDestroy may have destroyed the whole game object and this component with it,
    // so nothing is left to do.
    if (!alive) return;
    unregisterLists(behaviour);
    if (behaviour->m_startQueued) forgetPendingStart(behaviour);
    if (behaviour->m_routineCount > 0 && state().stopper) state().stopper(*behaviour);
  }
  if (object && !object->m_destroying) {
    auto& list = object->m_components;
    list.erase(std::remove(list.begin(), list.end(), component), list.end());
  } else if (object) {
    // The object's own destruction frees it.
    return;
  }
  component->severLifeline();
  delete component;
}

// Goes by index and reads the size each time round, because start may add to the queue and move
// its storage.
void World::startNewBehaviours() {
  State& s = state();
  // Behaviours made by a start run get started in the same pass.
  for (std::size_t i = 0; i < s.pendingStart.size(); ++i) {
    MonoBehaviour* behaviour = s.pendingStart[i];
    if (!behaviour) continue;
    // Cleared even when start is skipped below: a behaviour disabled before its start leaves the
    // queue here and can be queued again when it is next enabled.
    behaviour->m_startQueued = false;
    if (!behaviour->m_enabledState || behaviour->m_started) continue;
    // Set before the call, so a behaviour that disables and enables itself within start is listed
    // directly and not queued for a second start.
    behaviour->m_started = true;
    Ref<MonoBehaviour> alive(behaviour);
    guarded([&] { behaviour->start(); });
    if (alive && behaviour->m_enabledState) registerLists(behaviour);
  }
  s.pendingStart.clear();
}

// Moves the survivors forward in order and renumbers them: A, null, B, null, C becomes A, B, C,
// with B's index going from 2 to 1 and C's from 4 to 2. It must not happen during a run, whose
// loop position would no longer fit.
void World::compactList(int k) {
  State& s = state();
  if (s.holes[k] == 0 || s.iterating[k]) return;
  auto& list = s.lists[k];
  std::size_t kept = 0;
  for (MonoBehaviour* behaviour : list) {
    if (!behaviour) continue;
    behaviour->m_listIndex[k] = static_cast<int>(kept);
    list[kept] = behaviour;
    ++kept;
  }
  list.resize(kept);
  s.holes[k] = 0;
}

// The hook is a template argument, so one loop serves the three phases.
template <void (MonoBehaviour::*Hook)()>
void World::runList(int k) {
  State& s = state();
  auto& list = s.lists[k];
  s.iterating[k] = true;
  // Fixed at the start: with 4 entries, a behaviour that a hook adds in slot 4 waits for the next
  // run. The list does not shrink meanwhile, since compactList declines while iterating is set.
  std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    MonoBehaviour* behaviour = list[i];
    if (!behaviour) continue;
    try {
      (behaviour->*Hook)();
    } catch (const std::exception& error) {
      Log::exception(error);
    } catch (...) {
      Log::error("An unknown exception was thrown by a behaviour.");
    }
  }
  s.iterating[k] = false;
  compactList(k);
}

void World::fixedUpdate() { runList<&MonoBehaviour::fixedUpdate>(0); }
void World::update() { runList<&MonoBehaviour::update>(1); }
void World::lateUpdate() { runList<&MonoBehaviour::lateUpdate>(2); }

// The swap lets hooks queue further objects without disturbing the batch being walked; the outer
// loop repeats until a round adds none. An object already gone by its turn is skipped.
void World::destroyRequested() {
  State& s = state();
  while (!s.destroyQueue.empty()) {
    s.destroyBatch.swap(s.destroyQueue);
    for (Ref<Object>& pending : s.destroyBatch) {
      if (Object* object = pending.get()) destroyNow(object);
    }
    s.destroyBatch.clear();
  }
}

namespace {
// Receivers are gathered before the first call, so hooks may change scenes and hierarchies freely.
// Being enabled is checked only while gathering: one that an earlier receiver disables is still
// called, one that is destroyed is not.
template <class F>
void sendToEnabled(F&& send) {
  std::vector<Ref<MonoBehaviour>> receivers;
  for (Scene* scene : World::loadedScenes()) {
    for (GameObject* root : scene->getRootGameObjects()) {
      for (MonoBehaviour* behaviour : root->getComponentsInChildren<MonoBehaviour>()) {
        if (behaviour->isActiveAndEnabled()) receivers.emplace_back(behaviour);
      }
    }
  }
  for (Ref<MonoBehaviour>& receiver : receivers) {
    if (receiver) guarded([&] { send(*receiver); });
  }
}
}  // namespace

void World::sendApplicationPause(bool paused) {
  sendToEnabled([paused](MonoBehaviour& b) { b.onApplicationPause(paused); });
}
void World::sendApplicationFocus(bool focused) {
  sendToEnabled([focused](MonoBehaviour& b) { b.onApplicationFocus(focused); });
}
void World::sendApplicationQuit() {
  sendToEnabled([](MonoBehaviour& b) { b.onApplicationQuit(); });
}

// Pending requests are carried out first, then scenes go from the last loaded to the first, and
// the surviving one last, all with their hooks. The routine stopper stays set and handles keep
// counting up, so a scene made afterwards does not reuse an old handle.
void World::reset() {
  State& s = state();
  destroyRequested();
  while (!s.scenes.empty()) {
    Scene* scene = s.scenes.back().get();
    scene->m_loaded = false;
    while (!scene->m_roots.empty()) destroyGameObject(scene->m_roots.back());
    s.scenes.pop_back();
  }
  while (!s.surviving->m_roots.empty()) destroyGameObject(s.surviving->m_roots.back());
  s.active = nullptr;
  // Hooks may have queued more during the teardown; these entries must not carry over into the
  // fresh world.
  s.destroyQueue.clear();
  s.pendingStart.clear();
  for (int k = 0; k < ListCount; ++k) {
    s.lists[k].clear();
    s.holes[k] = 0;
  }
  rebuildLoadedView();
  createScene("Untitled");
}

std::size_t World::updatingBehaviourCount() {
  State& s = state();
  // Null slots are not behaviours: 5 slots with 2 holes count as 3.
  return s.lists[1].size() - static_cast<std::size_t>(s.holes[1]);
}

// Null is accepted and means that no routines are stopped, as each use checks for it first.
void World::setRoutineStopper(RoutineStopper stopper) { state().stopper = stopper; }

}  // namespace engine
