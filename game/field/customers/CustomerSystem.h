#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "engine/runtime/Routine.h"
#include "framework/core/singletons/DisposableBehaviour.h"
#include "game/field/customers/CustomerSpawner.h"

// The harbour's car traffic: the main spawner, whose cars are the stalls' customers, and the
// sub spawners, whose cars only drive past. The main traffic follows the stalls' customer
// count, except while the car booster of the current field runs: then it is the booster's
// rate with a limit of 20, and changes asked for meanwhile are ignored until the booster ends,
// in whose frame the stalls' rate comes back. Nothing of it is saved.
class CustomerSystem : public Tamlib::DisposableBehaviour {
 public:
  using DisposableBehaviour::Dispose;

  CustomerSpawner* mainSpawner() const { return m_mainSpawner.get(); }
  const std::vector<engine::Ref<CustomerSpawner>>& subSpawners() const { return m_subSpawners; }

  // The editor's values.
  void setMainSpawner(CustomerSpawner* spawner) { m_mainSpawner = spawner; }
  void addSubSpawner(CustomerSpawner* spawner) { m_subSpawners.emplace_back(spawner); }

  // Starts the main spawner, then every sub spawner in order.
  void initialize();
  // The main spawner takes the config, unless the car booster of the current field runs.
  void setMainTraffic(CustomerSpawner::TrafficConfig config);
  // The same with the table's config of the type.
  void setMainTraffic(eTrafficType traffic);
  // Every sub spawner takes the table's config of the type (Custom stops them).
  void setSubTraffics(eTrafficType traffic);
  // Boosts the main traffic to the car booster's rate until the booster ends, then brings
  // back the stalls' rate.
  void startMainSpawnerTrafficBoost();

 protected:
  // Disposes the main spawner, then each sub spawner, then stops the booster routine.
  void Dispose(bool disposing) override;

 private:
  engine::Routine coBoosterUpdate();

  engine::Ref<CustomerSpawner> m_mainSpawner;
  std::vector<engine::Ref<CustomerSpawner>> m_subSpawners;
  engine::Coroutine m_coBooster;
};
