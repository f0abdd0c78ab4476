#pragma once

#include <memory>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/runtime/Routine.h"
#include "framework/core/singletons/DisposableBehaviour.h"

namespace engine {
class Template;
}
class AdCustomer;
class Waypoint;
class WaypointRoute;

// Sends one ad car at a time from the enter waypoint to the stop waypoint, and on to the exit
// waypoint when it leaves. The next car comes Config AdCustomerIntervalTime seconds of real
// time after the last one has left the field. It starts once a stall is activated (at start,
// or when the first stall is bought); the car templates' names are their model pools' names.
class AdCustomerSystem : public Tamlib::DisposableBehaviour {
 public:
  using DisposableBehaviour::Dispose;

  // The car on the field, or none.
  AdCustomer* activeCustomer() const;
  // The route the editor drew the trip along; the trip itself follows the waypoint links.
  WaypointRoute* route() const;

  // The editor's values.
  void setWaypoints(Waypoint* enter, Waypoint* stop, Waypoint* exit);
  void setRoute(WaypointRoute* route);
  void setAdCustomerTemplate(std::shared_ptr<const engine::Template> adCustomer) {
    m_adCustomerTemplate = std::move(adCustomer);
  }
  void addCarTemplate(std::shared_ptr<const engine::Template> car) { m_carTemplates.push_back(std::move(car)); }

  // Starts the cool time when a stall of the field is activated.
  void initialize();
  // With no ad car on the field, the cool time starts anew; with one, nothing changes.
  void startSchedule();
  // A new car at the enter waypoint, driving to the stop.
  void spawn();
  // The car has left: disposed, destroyed (at the frame's end), and the cool time starts.
  void despawn(AdCustomer* customer);

 protected:
  // Disposes and destroys the car and stops the cool time.
  void Dispose(bool disposing) override;

 private:
  engine::Routine coCoolTime(int seconds);

  engine::Ref<Waypoint> m_enterWayPoint;
  engine::Ref<Waypoint> m_stopWayPoint;
  engine::Ref<Waypoint> m_exitWayPoint;
  engine::Ref<WaypointRoute> m_route;
  std::shared_ptr<const engine::Template> m_adCustomerTemplate;
  std::vector<std::shared_ptr<const engine::Template>> m_carTemplates;
  engine::Ref<AdCustomer> m_activeCustomer;
  engine::Coroutine m_coCoolTime;
};
