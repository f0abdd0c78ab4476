#pragma once

#include <string>

#include "framework/core/singletons/DisposableBehaviour.h"

namespace Tamlib {

// The component every pooled object carries: the name of the pool that made it and its id
// in that pool (from 1). Disposing it hands it back through pushPool.
class BasePool : public DisposableBehaviour {
 public:
  using DisposableBehaviour::Dispose;

  const std::string& poolName() const { return m_poolName; }
  int poolUuid() const { return m_poolUuid; }

  // Called once by the pool right after it made the object.
  virtual void initializePool(int uuid, std::string poolName) {
    m_poolUuid = uuid;
    m_poolName = std::move(poolName);
  }

 protected:
  void Dispose(bool disposing) override {
    if (disposing) pushPool();
  }
  // Returns the object to its pool (or whatever the pooled class does instead).
  virtual void pushPool() = 0;

 private:
  std::string m_poolName;
  int m_poolUuid = 0;
};

}  // namespace Tamlib
