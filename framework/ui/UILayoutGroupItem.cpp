/*
 * Binds an item to its list and chooses its disposal by the pool flag copied from the data.
 */
#include "framework/ui/UILayoutGroupItem.h"

#include "framework/ui/UILayoutGroup.h"

namespace Tamlib {

void UILayoutGroupItem::initialize(UILayoutGroupItemCreateData* data) {
  // Null data keeps the earlier list and flag.
  if (!data) return;
  m_parent = data->parent;
  m_isPoolObject = data->isPoolObject;
}

int UILayoutGroupItem::getIndex() const { return m_parent ? m_parent->getIndex(this) : -1; }

void UILayoutGroupItem::Dispose(bool disposing) {
  if (!disposing) return;
  if (m_isPoolObject) {
    BasePool::Dispose(true);
  } else {
    engine::Object::destroy(gameObject());
  }
}

}  // namespace Tamlib
