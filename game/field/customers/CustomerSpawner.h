#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/Routine.h"
#include "framework/core/singletons/DisposableBehaviour.h"

namespace engine {
class Template;
}
class Customer;
class Entrance;
class Waypoint;
class WaypointRoute;

// How busy a traffic route is.
enum class eTrafficType { VeryLight = 0, Light = 1, Normal = 2, Heavy = 3, VeryHeavy = 4, Custom = 5 };
inline constexpr engine::EnumEntry<eTrafficType> eTrafficTypeNames[] = {
    {eTrafficType::VeryLight, "VeryLight"}, {eTrafficType::Light, "Light"},
    {eTrafficType::Normal, "Normal"},       {eTrafficType::Heavy, "Heavy"},
    {eTrafficType::VeryHeavy, "VeryHeavy"}, {eTrafficType::Custom, "Custom"},
};
constexpr std::span<const engine::EnumEntry<eTrafficType>> enumEntries(eTrafficType) { return eTrafficTypeNames; }

// Puts the cars of one route on the field, on a timed cycle, never more at once than its
// traffic's limit. The cycle is spawnPerMinute waits drawn from [30/n, 60/n) seconds and a
// filler wait that rounds the cycle up to 60 s (60 s alone when n is 0), so a cycle brings
// n + 1 cars; the waits are drawn once per traffic change and then reused in order. Each wait
// ends with a new car; the first car comes after the first wait. While the limit is reached
// the cycle holds where it is; a new traffic keeps the cycle's place (taken modulo the new
// number of waits), and a wait under way ends at its old length.
//
// The cars of a stall route are the stalls' customers: each joins the entrance's queue and,
// when another visitor already waits there, follows the car spawned before it.
class CustomerSpawner : public Tamlib::DisposableBehaviour {
 public:
  using DisposableBehaviour::Dispose;

  struct TrafficConfig {
    eTrafficType type = eTrafficType::VeryLight;
    int spawnLimit = 0;      // the most cars of the spawner on the field at once
    int spawnPerMinute = 0;  // the drawn waits of a cycle

    constexpr TrafficConfig() = default;
    constexpr TrafficConfig(eTrafficType trafficType, int limit, int perMinute)
        : type(trafficType), spawnLimit(limit), spawnPerMinute(perMinute) {}
    // The table's limit and rate of a traffic type; Custom (or any other) gives 0 and 0.
    explicit constexpr TrafficConfig(eTrafficType trafficType) : type(trafficType) {
      switch (trafficType) {
        case eTrafficType::VeryLight: spawnLimit = 10, spawnPerMinute = 3; break;
        case eTrafficType::Light: spawnLimit = 20, spawnPerMinute = 5; break;
        case eTrafficType::Normal: spawnLimit = 20, spawnPerMinute = 8; break;
        case eTrafficType::Heavy: spawnLimit = 30, spawnPerMinute = 15; break;
        case eTrafficType::VeryHeavy: spawnLimit = 30, spawnPerMinute = 25; break;
        default: break;
      }
    }
    bool operator==(const TrafficConfig&) const = default;
  };

  eTrafficType trafficType() const { return m_trafficType; }
  const TrafficConfig& trafficConfig() const { return m_trafficConfig; }
  // The waits of the spawn cycle, in seconds.
  const std::vector<float>& waitSeconds() const { return m_waitSeconds; }
  // The route whose first waypoint its cars start at and whose last they leave at.
  WaypointRoute* route() const;
  bool isStallRoute() const { return m_isStallRoute; }
  // The cars on the field, oldest first.
  const std::vector<engine::Ref<Customer>>& activeCustomers() const { return m_activeCustomers; }

  // The editor's values. The car templates' names are the names of their model pools.
  void setIsStallRoute(bool isStallRoute) { m_isStallRoute = isStallRoute; }
  void setEntrance(Entrance* entrance);
  void setRoute(WaypointRoute* route);
  void setCustomerTemplate(std::shared_ptr<const engine::Template> customer) { m_customerTemplate = std::move(customer); }
  void addCarTemplate(std::shared_ptr<const engine::Template> car) { m_carTemplates.push_back(std::move(car)); }

  // VeryLight traffic, then the spawn routine.
  void initialize();
  // Takes the config and draws the waits of its cycle.
  void setTraffic(TrafficConfig config);
  void updateWaitForSeconds();

  // A new car of that model pool at the position, driving from enter to exit. A missing
  // customer template is logged and spawns nothing.
  virtual void spawn(std::string carPoolName, engine::Vector3 position, Waypoint* enter, Waypoint* exit);
  // A car that has left the field: forgotten, disposed and destroyed (at the frame's end).
  void despawn(Customer* customer);

 protected:
  // Disposes and destroys every car, empties the lists and stops the spawn routine.
  void Dispose(bool disposing) override;

 private:
  engine::Routine coSpawn();
  void spawnNext(Waypoint* enter, Waypoint* exit);

  bool m_isStallRoute = false;
  engine::Ref<Entrance> m_entrance;
  engine::Ref<WaypointRoute> m_route;
  std::shared_ptr<const engine::Template> m_customerTemplate;
  std::vector<std::shared_ptr<const engine::Template>> m_carTemplates;

  eTrafficType m_trafficType = eTrafficType::VeryLight;
  TrafficConfig m_trafficConfig;
  std::vector<engine::Ref<Customer>> m_activeCustomers;
  std::vector<float> m_waitSeconds;
  engine::Coroutine m_coSpawn;
};
