#pragma once

#include "engine/objects/Ref.h"
#include "framework/core/singletons/DisposableBehaviour.h"
#include "game/field/customers/CustomerSpawner.h"

// The harbour's car traffic: the main spawner, whose cars are the stalls' customers, and
// the sub spawners, whose cars only drive past. So far only what the harbour root and the
// overlays call.
class CustomerSystem : public Tamlib::DisposableBehaviour {
 public:
  using DisposableBehaviour::Dispose;

  CustomerSpawner* mainSpawner() const { return m_mainSpawner.get(); }
  // The editor's value.
  void setMainSpawner(CustomerSpawner* spawner) { m_mainSpawner = spawner; }

  void initialize();
  // The main spawner takes the config, unless the car booster of the current field runs.
  void setMainTraffic(CustomerSpawner::TrafficConfig config);
  void setSubTraffics(eTrafficType traffic);
  // Starts the routine that keeps the main traffic boosted while the car booster runs.
  void startMainSpawnerTrafficBoost();

 private:
  engine::Ref<CustomerSpawner> m_mainSpawner;
};
