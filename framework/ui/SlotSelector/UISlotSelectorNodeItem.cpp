/*
 * Moves items between their waiting parent and the slot that shows them, resetting their local
 * placement each time so that no offset, scale or rotation carries over.
 */
#include "framework/ui/SlotSelector/UISlotSelectorNodeItem.h"

#include "engine/base/Quaternion.h"
#include "engine/objects/GameObject.h"

namespace Tamlib {

namespace {
void placeUnder(engine::Transform* item, engine::Transform* parent) {
  item->setParent(parent, false);
  item->setLocalPosition(engine::Vector3::zero());
  item->setLocalScale(engine::Vector3::one());
  item->setLocalRotation(engine::Quaternion::identity());
}
}  // namespace

void UISlotSelectorNodeItem::release() {
  if (!m_parent) return;
  placeUnder(transform(), m_parent);
  gameObject()->setActive(false);
}

void UISlotSelectorNodeItem::setParent(engine::Transform* parent) {
  m_parent = parent;
  placeUnder(transform(), parent);
}

void UISlotSelectorNode::setItem(UISlotSelectorNodeItem* item) {
  // Release comes first: if the same item is set again, it is deactivated here and activated again
  // below, instead of ending up hidden.
  if (m_item) m_item->release();
  m_item = item;
  if (!item) return;
  placeUnder(item->transform(), transform());
  item->gameObject()->setActive(true);
}

}  // namespace Tamlib
