#pragma once

#include <functional>
#include <vector>

#include "framework/data/BasePool.h"
#include "framework/data/ObjectPool.h"
#include "framework/data/ObjectPoolManager.h"
#include "framework/data/PoolSettings.h"

namespace Tamlib {

// The game's pool manager: one pool per entry of the PoolSettings asset, then one per row of
// the ObjectPool table, all filled at once.
class GamePoolManager : public ObjectPoolManager<GamePoolManager, ObjectPool> {
 public:
  // The pools of the ObjectPool table, in the table's order. The game's data layer sets it,
  // since the table's rows live above this layer; unset, only the settings' pools are made.
  using TablePools = std::function<std::vector<PoolSettings::Pool>()>;
  static void setTablePools(TablePools source);

  // Creates the pools; a name met twice is logged and the rest are still created.
  void initialize() override;

  // Hands a pooled object back to the manager; with no manager there is no pool to keep it,
  // so the object is destroyed.
  static void pushOrDestroy(BasePool* basePool);
};

}  // namespace Tamlib
