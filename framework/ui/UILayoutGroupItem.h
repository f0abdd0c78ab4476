#pragma once

#include "engine/objects/Ref.h"
#include "framework/data/BasePool.h"
#include "framework/ui/UILayoutGroupItemCreateData.h"

namespace Tamlib {

// One item of a data-driven list; the game's list items derive from it.
class UILayoutGroupItem : public BasePool {
 public:
  using BasePool::Dispose;

  // Keeps the owning list and whether the item is pooled; subclasses show their data after
  // calling it.
  virtual void initialize(UILayoutGroupItemCreateData* data);
  // The item's place in its list; -1 outside one.
  int getIndex() const;
  bool isPoolObject() const { return m_isPoolObject; }
  virtual void onClick() {}
  virtual void refresh() {}

 protected:
  // With disposing: a pooled item goes back through pushPool, any other is destroyed.
  void Dispose(bool disposing) override;
  // Empty here; the game's item base hands the item to its pool manager.
  void pushPool() override {}
  UILayoutGroup* parent() const { return m_parent.get(); }

 private:
  engine::Ref<UILayoutGroup> m_parent;
  bool m_isPoolObject = false;
};

}  // namespace Tamlib
