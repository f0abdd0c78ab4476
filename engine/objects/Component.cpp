/*
 * Forwards a component's name, tag and active state to its game object, so components on one
 * object share them. Without a game object, the name falls back to the component's own and the tag
 * to "Untagged".
 */
#include "engine/objects/Component.h"

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"

namespace engine {

Transform* Component::transform() const { return m_gameObject ? m_gameObject->transform() : nullptr; }

const std::string& Component::name() const {
  return m_gameObject ? m_gameObject->name() : Object::name();
}

void Component::setName(std::string name) {
  if (m_gameObject) {
    m_gameObject->setName(std::move(name));
  } else {
    Object::setName(std::move(name));
  }
}

const std::string& Component::tag() const {
  static const std::string untagged(GameObject::Untagged);
  return m_gameObject ? m_gameObject->tag() : untagged;
}

bool Component::compareTag(std::string_view tag) const { return this->tag() == tag; }

// Only a real change moves the order count. A MonoBehaviour already on an object is then handed to
// World, after m_enabled holds the new value.
void Behaviour::setEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  SceneChanges::orderChanged();
  if (auto* behaviour = dynamic_cast<MonoBehaviour*>(this); behaviour && gameObject()) {
    World::syncBehaviour(behaviour);
  }
}

bool Behaviour::isActiveAndEnabled() const {
  return m_enabled && gameObject() && gameObject()->activeInHierarchy();
}

}  // namespace engine
