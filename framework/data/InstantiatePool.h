#pragma once

#include <deque>

#include "engine/assets/Template.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

namespace Tamlib {

// A plain queue of copies of a component's object that already sits in a scene: the source
// object itself is handed out first, and copies sit beside it under the same parent, each
// put back at the source's local placement. Copies are built from the source's template.
template <class T>
class InstantiatePool {
 public:
  void initialize(T* source, int poolCount) {
    m_original = source;
    engine::Transform* transform = source->transform();
    m_originalLocalPosition = transform->localPosition();
    m_originalLocalScale = transform->localScale();
    m_originalLocalRot = transform->localRotation();
    source->gameObject()->setActive(false);
    m_queues.emplace_back(source);
    for (int i = 0; i < poolCount; ++i) instantiate();
  }

  // The next queued object, activated; null when it was destroyed while queued.
  T* pop() {
    if (m_queues.empty()) {
      for (int i = 0; i < m_reinstantiateCount; ++i) instantiate();
    }
    if (m_queues.empty()) return nullptr;
    engine::Ref<T> next = m_queues.front();
    m_queues.pop_front();
    if (!next) return nullptr;
    next->gameObject()->setActive(true);
    return next.get();
  }

  // Deactivates the object, puts it back at the source's local placement and queues it.
  void push(T* object) {
    object->gameObject()->setActive(false);
    restorePlacement(object->transform());
    m_queues.emplace_back(object);
  }

 private:
  void instantiate() {
    if (!m_original) return;
    engine::GameObject* copy =
        engine::Templates::copy(*m_original->gameObject(), m_original->transform()->parent(), true);
    if (!copy) return;
    T* component = copy->getComponent<T>();
    if (!component) {
      engine::Object::destroy(copy);
      return;
    }
    copy->setActive(false);
    restorePlacement(copy->transform());
    m_queues.emplace_back(component);
  }

  void restorePlacement(engine::Transform* transform) const {
    transform->setLocalPosition(m_originalLocalPosition);
    transform->setLocalScale(m_originalLocalScale);
    transform->setLocalRotation(m_originalLocalRot);
  }

  std::deque<engine::Ref<T>> m_queues;
  engine::Ref<T> m_original;
  int m_reinstantiateCount = 2;
  engine::Vector3 m_originalLocalPosition;
  engine::Vector3 m_originalLocalScale = engine::Vector3::one();
  engine::Quaternion m_originalLocalRot;
};

}  // namespace Tamlib
