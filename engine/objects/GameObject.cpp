/*
 * Builds game objects, swaps their transforms and looks objects up by name, path or tag. Creation
 * and activation hand over to World, which keeps the scenes and roots. The lookups walk the loaded
 * scenes root by root and depth first, and an inactive object hides its whole subtree from them.
 */
#include "engine/objects/GameObject.h"

#include <typeinfo>

#include "engine/base/Log.h"

namespace engine {

// The transform is linked by hand rather than through attach, and takes slot 0 of m_components,
// the slot replaceTransform later overwrites.
GameObject::GameObject(std::string name) : Object(std::move(name)) {
  m_transform = new Transform();
  m_transform->m_gameObject = this;
  m_components.push_back(m_transform);
}

GameObject::~GameObject() = default;

GameObject* GameObject::create(std::string name, Transform* parent) {
  auto* object = new GameObject(std::move(name));
  SceneChanges::orderChanged();
  // A parent that is being destroyed is ignored, so the new object becomes a root of the active
  // scene instead of joining a dying hierarchy.
  if (parent && !parent->gameObject()->m_destroying) {
    object->m_transform->m_parent = parent;
    parent->m_children.push_back(object->m_transform);
    object->m_activeInHierarchy = parent->gameObject()->m_activeInHierarchy;
  } else {
    World::addRoot(object, World::activeScene());
  }
  return object;
}

void GameObject::setActive(bool active) {
  if (m_activeSelf == active) return;
  m_activeSelf = active;
  World::refreshActivation(this);
}

Scene* GameObject::scene() const { return m_transform->root()->gameObject()->m_scene; }

void GameObject::attach(Component* component, std::uint8_t hooks) {
  // The hook mask is stored before World takes the component, replacing the default mask that has
  // all three hooks set.
  if (auto* behaviour = dynamic_cast<MonoBehaviour*>(component)) behaviour->m_hooks = hooks;
  World::attachComponent(this, component);
}

bool GameObject::replaceTransform(Transform* transform) {
  Transform* previous = m_transform;
  // The exact type is compared, so only a plain Transform can be replaced; a subclass already in
  // place stays and the new one is deleted.
  if (typeid(*previous) != typeid(Transform)) {
    Log::error("Can't add the transform component to '" + name() + "' because it already has one of its own kind.");
    delete transform;
    return false;
  }
  transform->m_gameObject = this;
  // Must run before the delete below: it moves the parent and child links over, which would
  // otherwise point at freed memory.
  transform->takeOver(*previous);
  m_components[0] = transform;
  m_transform = transform;
  delete previous;
  return true;
}

namespace {

GameObject* findByName(GameObject* object, std::string_view name) {
  if (!object->activeInHierarchy()) return nullptr;
  if (object->name() == name) return object;
  for (Transform* child : object->transform()->children()) {
    if (GameObject* found = findByName(child->gameObject(), name)) return found;
  }
  return nullptr;
}

void findByTag(GameObject* object, std::string_view tag, std::vector<GameObject*>& found, bool firstOnly) {
  if (!object->activeInHierarchy() || (firstOnly && !found.empty())) return;
  if (object->compareTag(tag)) {
    found.push_back(object);
    if (firstOnly) return;
  }
  for (Transform* child : object->transform()->children()) findByTag(child->gameObject(), tag, found, firstOnly);
}

}  // namespace

// A bare name matches at any depth, while a slash anywhere anchors the search at the roots. "/A/B"
// loses its first slash and splits into root "A" and rest "B"; "/A" leaves rest empty and matches
// only a root. Several roots of the same name are tried in turn.
GameObject* GameObject::find(std::string_view nameOrPath) {
  bool rootOnly = !nameOrPath.empty() && nameOrPath.front() == '/';
  if (rootOnly) nameOrPath.remove_prefix(1);
  std::size_t slash = nameOrPath.find('/');
  if (slash == std::string_view::npos && !rootOnly) {
    for (Scene* scene : World::loadedScenes()) {
      for (GameObject* root : scene->getRootGameObjects()) {
        if (GameObject* found = findByName(root, nameOrPath)) return found;
      }
    }
    return nullptr;
  }
  std::string_view rootName = nameOrPath.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view() : nameOrPath.substr(slash + 1);
  for (Scene* scene : World::loadedScenes()) {
    for (GameObject* root : scene->getRootGameObjects()) {
      if (root->name() != rootName || !root->activeInHierarchy()) continue;
      if (rest.empty()) return root;
      // Transform::find ignores active states, so the result is checked here.
      if (Transform* found = root->transform()->find(rest); found && found->gameObject()->activeInHierarchy()) {
        return found->gameObject();
      }
    }
  }
  return nullptr;
}

GameObject* GameObject::findWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  for (Scene* scene : World::loadedScenes()) {
    for (GameObject* root : scene->getRootGameObjects()) {
      findByTag(root, tag, found, true);
      if (!found.empty()) return found.front();
    }
  }
  return nullptr;
}

std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  for (Scene* scene : World::loadedScenes()) {
    for (GameObject* root : scene->getRootGameObjects()) findByTag(root, tag, found, false);
  }
  return found;
}

}  // namespace engine
