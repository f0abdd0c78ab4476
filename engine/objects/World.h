#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class GameObject;
class MonoBehaviour;
class Object;
class Scene;
template <class T>
class Ref;

// The loaded scenes and everything in them, and the life-cycle bookkeeping the frame loop
// drives. One per process; everything runs on the main thread.
class World {
 public:
  // Scenes. There is always an active scene; the one that survives scene loads is not in
  // loadedScenes() until something is moved there, and is never unloaded.
  static Scene* createScene(std::string name);
  static Scene* activeScene();
  static void setActiveScene(Scene* scene);
  static Scene* dontDestroyOnLoadScene();
  // The loaded scenes in load order, then the surviving one when it holds objects.
  static const std::vector<Scene*>& loadedScenes();
  static Scene* findScene(std::string_view name);
  // Destroys the scene's objects now (with their hooks) and drops the scene. When it was
  // the active scene, the first loaded one takes its place (a new empty one if none is left).
  static void unloadScene(Scene* scene);
  // Moves a root game object to another scene.
  static void moveToScene(GameObject* object, Scene* scene);

  // Frame phases, in the order the frame loop calls them.
  static void startNewBehaviours();
  static void fixedUpdate();
  static void update();
  static void lateUpdate();
  static void destroyRequested();
  static void sendApplicationPause(bool paused);
  static void sendApplicationFocus(bool focused);
  static void sendApplicationQuit();

  // Destroys every object and scene and starts over with one empty active scene.
  static void reset();
  // Behaviours whose update the frame loop calls; for tests and benchmarks.
  static std::size_t updatingBehaviourCount();

  // The routine runner stops a behaviour's routines through this when the behaviour stops
  // being active in the hierarchy or is destroyed.
  using RoutineStopper = void (*)(MonoBehaviour&);
  static void setRoutineStopper(RoutineStopper stopper);

 private:
  friend class Object;
  friend class GameObject;
  friend class Behaviour;
  friend class Transform;
  static void requestDestroy(Object* object);
  static void destroyNow(Object* object);
  static void destroyGameObject(GameObject* object);
  static void destroyComponent(Component* component);
  static void makeSurvive(Object* object);
  static void attachComponent(GameObject* object, Component* component);
  // Brings the cached active flags of the subtree and its behaviours' states in line.
  static void refreshActivation(GameObject* object);
  // Sets the cached flags of the subtree, parents first, and lists the objects whose flag
  // changed.
  static void updateActiveFlags(GameObject* object, bool parentActive, std::vector<Ref<GameObject>>& changed);
  static void syncBehaviour(MonoBehaviour* behaviour);
  static void addRoot(GameObject* object, Scene* scene);
  static void removeRoot(GameObject* object);

  struct State;
  static State& state();
  static void rebuildLoadedView();
  static void registerLists(MonoBehaviour* behaviour);
  static void unregisterLists(MonoBehaviour* behaviour);
  static void forgetPendingStart(MonoBehaviour* behaviour);
  static void compactList(int list);
  template <void (MonoBehaviour::*Hook)()>
  static void runList(int list);
  // Frees a subtree without running any hook (teardown of the process).
  static void freeTree(GameObject* object);
};

}  // namespace engine
