#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AsyncOperation.h"
#include "engine/assets/Template.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/Routine.h"
#include "framework/core/singletons/DisposableBehaviour.h"
#include "framework/data/BasePool.h"
#include "framework/data/UUID.h"

namespace Tamlib {

// Copies of one template, made up front and reused. A copy is either parked (inactive,
// under the pool's object, on a stack whose last copy is handed out first; a UI copy also
// transparent and closed to input) or handed out (active, wherever its user put it, listed
// under its id). An empty pool makes reallocatedPoolCount() more copies, never past the
// maximum. Copies are never destroyed by the pool.
class ObjectPool : public DisposableBehaviour {
 public:
  using DisposableBehaviour::Dispose;

  // Loads the template at resPath (in the background when isAsync) and makes initCount
  // copies. maxCount limits parked plus handed-out copies; negative means no limit.
  void initialize(std::string resPath, int initCount, int maxCount, bool isUi, bool isAsync);

  // Hands out a parked copy (making more when none is parked) and returns its T component;
  // null while the template is still loading or no copy can be made. A copy without a T
  // stays handed out.
  template <class T>
  T* pop() {
    BasePool* copy = popCopy();
    return copy ? copy->gameObject()->getComponent<T>() : nullptr;
  }
  // Parks the copy; parking it twice keeps it on the stack once.
  void push(BasePool* basePool);

  bool isMaxCount() const;
  int getPopCount() const { return m_popCount; }
  int getParkedCount() const { return static_cast<int>(m_instance.size()); }
  // The handed-out copies, by id.
  std::vector<BasePool*> getPopsList() const;
  bool isAsyncLoading() const { return m_resourceRequest != nullptr; }
  const std::string& poolName() const { return m_poolName; }

 protected:
  // Pushes back every handed-out copy; the pool stays usable.
  void Dispose(bool disposing) override;
  virtual int reallocatedPoolCount() const { return 2; }

 private:
  BasePool* popCopy();
  void loadResource(const std::string& resPath);
  void loadResourceAsync(const std::string& resPath);
  engine::Routine coInstantiatePoolAsync(int count);
  void instantiatePool(int count);
  void reallocatePool();
  // Forgets copies that were destroyed behind the pool's back.
  void dropDestroyedCopies();
  void forgetHandedOut(int uuid);

  std::shared_ptr<engine::Template> m_object;
  std::vector<engine::Ref<BasePool>> m_instance;
  // The handed-out copies by id (slot uuid - 1; empty slots for parked copies), so handing
  // out and taking back never allocate once the pool is filled.
  std::vector<engine::Ref<BasePool>> m_pops;
  int m_popCount = 0;
  UUID m_uuid;
  std::string m_poolName;
  int m_maxCount = -1;
  bool m_isUi = false;
  std::shared_ptr<engine::AssetRequest> m_resourceRequest;
  engine::Coroutine m_fillRoutine;
};

}  // namespace Tamlib
