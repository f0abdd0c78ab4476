#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "framework/ui/SlotSelector/UISlotSelectorNodeItem.h"

namespace Tamlib {

// The ring of item copies that the reel's slots take in turn.
class UISlotSelectorNodeItemBuffer {
 public:
  // Makes `count` copies of the template (each with an item component) under a new
  // "Buffers" object of the selector, deactivated, and shuffles them.
  void makeNodeItems(engine::MonoBehaviour* selector, const std::shared_ptr<const engine::Template>& itemTemplate,
                     int count);
  // The next item of the ring; none when it is empty.
  UISlotSelectorNodeItem* pop();
  const std::vector<UISlotSelectorNodeItem*>& items() const { return m_nodeItems; }

 private:
  std::vector<UISlotSelectorNodeItem*> m_nodeItems;
  int m_popIndex = 0;
};

}  // namespace Tamlib
