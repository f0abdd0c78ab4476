#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/MonoBehaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Scene.h"
#include "engine/objects/SceneChanges.h"
#include "engine/objects/Transform.h"
#include "engine/objects/World.h"

namespace engine {

// An object of a scene: a name, tag, layer, active flag, a Transform and components.
// Game objects belong to the world; they go away only through destroy/destroyImmediate
// (or with their scene).
class GameObject final : public Object {
 public:
  static constexpr std::string_view Untagged = "Untagged";

  // A new active root object in the active scene (or under `parent`).
  static GameObject* create(std::string name = "New Game Object", Transform* parent = nullptr);

  Transform* transform() const { return m_transform; }
  bool activeSelf() const { return m_activeSelf; }
  bool activeInHierarchy() const { return m_activeInHierarchy; }
  void setActive(bool active);
  const std::string& tag() const { return m_tag; }
  // A tag names the main camera, so a new one may move what the screen shows.
  void setTag(std::string tag) {
    m_tag = std::move(tag);
    SceneChanges::layoutChanged();
  }
  bool compareTag(std::string_view tag) const { return m_tag == tag; }
  int layer() const { return m_layer; }
  void setLayer(int layer) { m_layer = layer; }
  // Marks an object that never moves (for static batching and baked lighting). Only state:
  // nothing stops a static object from being moved.
  bool isStatic() const { return m_isStatic; }
  void setStatic(bool isStatic) { m_isStatic = isStatic; }
  // The resource path of the template the object was built from; "" for one made in code.
  const std::string& templatePath() const { return m_templatePath; }
  void setTemplatePath(std::string path) { m_templatePath = std::move(path); }
  // The scene the object's root is in.
  Scene* scene() const;
  // True from a destroy request until the object is gone.
  bool isDestroyRequested() const { return m_destroyQueued || m_destroying; }

  // Adds a component made with T's constructor. Its awake and onEnable run at once when the
  // object is active. A Transform subclass takes the place of the current transform.
  template <class T, class... Args>
  T* addComponent(Args&&... args);
  template <class T>
  T* getComponent() const;
  template <class T>
  bool tryGetComponent(T*& component) const {
    component = getComponent<T>();
    return component != nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const;
  // This object's and its descendants' components, depth first; inactive objects are
  // searched only with includeInactive.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInParent(bool includeInactive = false) const;
  const std::vector<Component*>& components() const { return m_components; }

  // The active object of that name in the loaded scenes; a path "A/B" names a root and its
  // descendants.
  static GameObject* find(std::string_view nameOrPath);
  // An active object with that tag, or null.
  static GameObject* findWithTag(std::string_view tag);
  static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);

  ~GameObject() override;

 private:
  friend class World;
  friend class Transform;
  explicit GameObject(std::string name);
  void attach(Component* component, std::uint8_t hooks);
  // False (and the new one deleted) when the object already has a special transform.
  bool replaceTransform(Transform* transform);
  template <class T>
  void collectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const;

  Transform* m_transform = nullptr;
  std::vector<Component*> m_components;  // owned; the transform is the first
  Scene* m_scene = nullptr;              // set on roots only
  std::string m_tag{Untagged};
  std::string m_templatePath;
  int m_layer = 0;
  bool m_activeSelf = true;
  bool m_activeInHierarchy = true;
  bool m_isStatic = false;
  bool m_destroyQueued = false;
  bool m_destroying = false;
};

template <class T, class... Args>
T* GameObject::addComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "addComponent needs a Component class");
  T* component = new T(std::forward<Args>(args)...);
  if constexpr (std::is_base_of_v<Transform, T>) {
    if (!replaceTransform(component)) return nullptr;
  } else if constexpr (std::is_base_of_v<MonoBehaviour, T>) {
    attach(component, detail::overriddenHooks<T>());
  } else {
    attach(component, 0);
  }
  return component;
}

template <class T>
T* GameObject::getComponent() const {
  for (Component* component : m_components) {
    if (auto* found = dynamic_cast<T*>(component); found && !component->m_destroying) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
  std::vector<T*> found;
  for (Component* component : m_components) {
    if (auto* match = dynamic_cast<T*>(component); match && !component->m_destroying) found.push_back(match);
  }
  return found;
}

template <class T>
void GameObject::collectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const {
  if (!includeInactive && !m_activeInHierarchy) return;
  for (Component* component : m_components) {
    if (auto* match = dynamic_cast<T*>(component); match && !component->m_destroying) {
      found.push_back(match);
      if (firstOnly) return;
    }
  }
  for (Transform* child : m_transform->children()) {
    child->gameObject()->collectInChildren(found, includeInactive, firstOnly);
    if (firstOnly && !found.empty()) return;
  }
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  std::vector<T*> found;
  collectInChildren(found, includeInactive, true);
  return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  collectInChildren(found, includeInactive, false);
  return found;
}

template <class T>
T* GameObject::getComponentInParent(bool includeInactive) const {
  for (const Transform* at = m_transform; at; at = at->parent()) {
    const GameObject* object = at->gameObject();
    if (!includeInactive && !object->m_activeInHierarchy) continue;
    if (T* found = object->getComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInParent(bool includeInactive) const {
  std::vector<T*> found;
  for (const Transform* at = m_transform; at; at = at->parent()) {
    const GameObject* object = at->gameObject();
    if (!includeInactive && !object->m_activeInHierarchy) continue;
    for (T* component : object->getComponents<T>()) found.push_back(component);
  }
  return found;
}

template <class T>
T* Component::getComponent() const {
  return m_gameObject->getComponent<T>();
}
template <class T>
std::vector<T*> Component::getComponents() const {
  return m_gameObject->getComponents<T>();
}
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
  return m_gameObject->getComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::getComponentsInChildren(bool includeInactive) const {
  return m_gameObject->getComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::getComponentInParent(bool includeInactive) const {
  return m_gameObject->getComponentInParent<T>(includeInactive);
}

template <class T>
T* Object::findObjectOfType(bool includeInactive) {
  for (Scene* scene : World::loadedScenes()) {
    for (GameObject* root : scene->getRootGameObjects()) {
      if (T* found = root->getComponentInChildren<T>(includeInactive)) return found;
    }
  }
  return nullptr;
}

template <class T>
std::vector<T*> Object::findObjectsOfType(bool includeInactive) {
  std::vector<T*> found;
  for (Scene* scene : World::loadedScenes()) {
    for (GameObject* root : scene->getRootGameObjects()) {
      for (T* component : root->getComponentsInChildren<T>(includeInactive)) found.push_back(component);
    }
  }
  return found;
}

}  // namespace engine
