#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/data/BasePool.h"
#include "framework/data/ObjectPool.h"

namespace Tamlib {

// A scene-object singleton owning named pools of TPool (an ObjectPool type), each on a child
// object of its own; a pool is named after the file name of its template's path.
template <class TSelf, class TPool>
class ObjectPoolManager : public MonoSingleton<TSelf> {
 public:
  // The registered pool, or null.
  TPool* getPool(std::string_view poolName) const {
    const engine::Ref<TPool>* pool = m_pools.find(poolName);
    return pool ? pool->get() : nullptr;
  }
  bool existPool(std::string_view poolName) const { return getPool(poolName) != nullptr; }
  // The pool must exist (std::out_of_range otherwise).
  int getPoolPopCount(std::string_view poolName) const {
    TPool* pool = getPool(poolName);
    if (!pool) throw std::out_of_range("There is no pool named " + std::string(poolName));
    return pool->getPopCount();
  }
  bool isAsyncLoading(std::string_view poolName) const {
    TPool* pool = getPool(poolName);
    return pool && pool->isAsyncLoading();
  }
  // Whether any pool still loads its template in the background.
  bool isAsyncLoading() const {
    for (const auto& [name, pool] : m_pools) {
      if (pool && pool->isAsyncLoading()) return true;
    }
    return false;
  }
  bool isMaxCount(std::string_view poolName) const {
    TPool* pool = getPool(poolName);
    return !pool || pool->isMaxCount();
  }
  template <class T>
  T* pop(std::string_view poolName) {
    TPool* pool = getPool(poolName);
    return pool ? pool->template pop<T>() : nullptr;
  }
  // Parks the object in the pool it names; nothing when there is no such pool.
  void push(BasePool* basePool) {
    if (!basePool) return;
    if (TPool* pool = getPool(basePool->poolName())) pool->push(basePool);
  }
  // Brings back every handed-out copy of that pool.
  void DisposePool(std::string_view poolName) {
    if (TPool* pool = getPool(poolName)) pool->Dispose();
  }
  void Dispose() { Dispose(true); }

  virtual void initialize() {}

 protected:
  // Makes, fills and registers a pool. A pool name already registered is logged and gives
  // null; the pool of that name stays as it is and nothing is made.
  TPool* createPool(const std::string& resPath, int initCount, int maxCount, bool isUi, bool isAsync) {
    std::string poolName(engine::resourceFileName(resPath));
    if (existPool(poolName)) {
      engine::Log::error("ObjectPoolManager: a pool named " + poolName + " exists already; " + resPath +
                         " is left out");
      return nullptr;
    }
    engine::GameObject* object = engine::GameObject::create(resPath, this->transform());
    object->transform()->setLocalPosition(engine::Vector3::zero());
    auto* pool = object->template addComponent<TPool>();
    pool->initialize(resPath, initCount, maxCount, isUi, isAsync);
    m_pools.add(poolName, engine::Ref<TPool>(pool));
    return pool;
  }

  // Pushes back the handed-out copies of every pool, in creation order; one pool's failure
  // is logged by that pool and does not stop the others.
  virtual void Dispose(bool disposing) {
    if (!disposing) return;
    for (auto& [name, pool] : m_pools) {
      if (pool) pool->Dispose();
    }
  }

 private:
  // Looked up by view: a pop or push by name builds no string.
  engine::OrderedMap<std::string, engine::Ref<TPool>, engine::StringKeyHash, std::equal_to<>> m_pools;
};

}  // namespace Tamlib
