/*
 * Builds the item copies once, shuffles them, and then hands them out in a repeating order. An
 * item stays in the ring when popped, so the same object comes round again after a full turn.
 */
#include "framework/ui/SlotSelector/UISlotSelectorNodeItemBuffer.h"

#include <utility>

#include "engine/base/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Tamlib {

void UISlotSelectorNodeItemBuffer::makeNodeItems(engine::MonoBehaviour* selector,
                                                 const std::shared_ptr<const engine::Template>& itemTemplate, int count) {
  auto* buffers = engine::GameObject::create("Buffers", selector->transform());
  buffers->addComponent<engine::RectTransform>();
  buffers->transform()->setLocalPosition(engine::Vector3::zero());
  buffers->transform()->setLocalScale(engine::Vector3::one());
  // A null template leaves the ring empty, and pop then returns null.
  for (int i = 0; i < count && itemTemplate; ++i) {
    engine::GameObject* copy = itemTemplate->instantiate(buffers->transform());
    auto* item = copy ? copy->getComponent<UISlotSelectorNodeItem>() : nullptr;
    if (!item) continue;
    item->initialize(buffers->transform(), i);
    // Comes after initialize, so the copy ends up inactive whatever a subclass does there.
    copy->setActive(false);
    m_nodeItems.push_back(item);
  }
  int size = static_cast<int>(m_nodeItems.size());
  // Relies on range leaving out its upper bound, since size is one past the last index.
  for (int i = 0; i < size; ++i) std::swap(m_nodeItems[static_cast<std::size_t>(i)], m_nodeItems[static_cast<std::size_t>(engine::Random::range(0, size))]);
}

UISlotSelectorNodeItem* UISlotSelectorNodeItemBuffer::pop() {
  if (m_nodeItems.empty()) return nullptr;
  UISlotSelectorNodeItem* item = m_nodeItems[static_cast<std::size_t>(m_popIndex)];
  // With five items, index 4 is followed by (4 + 1) % 5 = 0.
  m_popIndex = (m_popIndex + 1) % static_cast<int>(m_nodeItems.size());
  return item;
}

}  // namespace Tamlib
