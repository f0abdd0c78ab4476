#pragma once

#include "engine/objects/MonoBehaviour.h"
#include "engine/objects/Transform.h"

namespace Tamlib {

// What one slot of the reel shows; a user of the selector derives its own look from it.
// While not shown it waits, deactivated, under its parent object.
class UISlotSelectorNodeItem : public engine::MonoBehaviour {
 public:
  virtual void initialize(engine::Transform* parent, int bufferIndex) {
    (void)bufferIndex;
    setParent(parent);
  }
  // Takes over the look of another item; nothing in the base.
  virtual void copy(UISlotSelectorNodeItem* other) { (void)other; }

  // Back under its parent object, deactivated; nothing when it has none.
  void release();
  // Remembers the parent and moves under it with a reset placement.
  void setParent(engine::Transform* parent);
  engine::Transform* parent() const { return m_parent; }

 private:
  engine::Transform* m_parent = nullptr;
};

// One slot of the reel and the item it shows.
class UISlotSelectorNode : public engine::MonoBehaviour {
 public:
  UISlotSelectorNodeItem* nodeItem() const { return m_item; }
  // The item shown before goes back to its parent; the new one moves in and shows.
  void setItem(UISlotSelectorNodeItem* item);
  // The shown item takes over the look of the given one.
  void replaceItem(UISlotSelectorNodeItem* item) {
    if (m_item) m_item->copy(item);
  }

 private:
  UISlotSelectorNodeItem* m_item = nullptr;
};

}  // namespace Tamlib
