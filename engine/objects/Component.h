#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Object.h"

namespace engine {

class GameObject;
class Transform;

// A part of a game object. Made only through GameObject::addComponent; it learns its
// game object before any hook runs (not in its constructor).
class Component : public Object {
 public:
  GameObject* gameObject() const { return m_gameObject; }
  Transform* transform() const;
  // A component is named after its game object.
  const std::string& name() const override;
  void setName(std::string name) override;
  const std::string& tag() const;
  bool compareTag(std::string_view tag) const;
  // True while its destruction (or its game object's) is running.
  bool isDestroying() const { return m_destroying; }
  // True from a destroy request for this component until it is gone (a request for its game
  // object shows on the game object).
  bool isDestroyRequested() const { return m_destroyQueued || m_destroying; }

  // Lookups on the game object; defined in GameObject.h, which every component header
  // (Behaviour.h, MonoBehaviour.h, Transform.h) brings in.
  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent(bool includeInactive = false) const;

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class World;
  GameObject* m_gameObject = nullptr;
  bool m_destroyQueued = false;
  bool m_destroying = false;
};

}  // namespace engine

