/*
 * Feeds a slot selector with fresh copies of an item template. start() gives the selector the
 * template; onChange() makes a copy, locks the button and runs the selector to that copy, and the
 * completion callback unlocks the button.
 */
#include "app/debug/UISlotSelectorSample.h"

#include "engine/base/Log.h"
#include "engine/objects/GameObject.h"

void UISlotSelectorSample::start() {
  if (m_selector) m_selector->initialize(m_nodeItemPrefab);
}

void UISlotSelectorSample::onChange() {
  if (!m_selector) return;
  Tamlib::UISlotSelectorNodeItem* item = instanceNodeItem();
  if (!item) return;
  // Locked only once the item exists: a failed copy has returned above and leaves the button
  // usable.
  if (m_changeButton) m_changeButton->setEnabled(false);
  // The callback holds a handle to the button alone, so it does not depend on this object still
  // being there.
  engine::Ref<engine::Button> button = m_changeButton;
  m_selector->run(item, [button] {
    if (button) button->setEnabled(true);
  });
}

Tamlib::UISlotSelectorNodeItem* UISlotSelectorSample::instanceNodeItem() {
  if (!m_nodeItemPrefab) {
    engine::Log::error("UISlotSelectorSample: no item template");
    return nullptr;
  }
  engine::GameObject* object = m_nodeItemPrefab->instantiate(transform());
  if (!object) return nullptr;
  object->setName("selectNodeItem");
  object->transform()->setLocalPosition({0.0f, 0.0f, 0.0f});
  object->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
  object->transform()->setLocalRotation(engine::Quaternion::identity());
  object->setActive(false);
  return object->getComponent<Tamlib::UISlotSelectorNodeItem>();
}
