/*
 * Runs a coroutine that waits, builds a car from templates and sends it along the route, and
 * tracks the live cars so that their number can hold the cycle back. Setting the traffic redraws
 * the waits that the coroutine reads on its next turn, so both share the wait list and the config.
 * A car gets back here through the callback handed to it at spawn, which drops it from the list
 * and destroys it. Templates, route and entrance must be set before the start.
 */
#include "game/field/customers/CustomerSpawner.h"

#include <utility>

#include "engine/assets/Template.h"
#include "engine/base/FailIf.h"
#include "engine/objects/GameObject.h"
#include "framework/core/helpers/SystemHelper.h"
#include "framework/core/maths/SystemRandom.h"
#include "framework/core/state/CoroutineHelper.h"
#include "game/data/events/EntranceEventArgs.h"
#include "game/data/events/EventKeys.h"
#include "game/field/customers/Customer.h"
#include "game/field/customers/Entrance.h"
#include "game/field/customers/Waypoint.h"
#include "game/field/customers/WaypointRoute.h"
#include "game/field/root/FieldEvents.h"

using Tamlib::CoroutineHelper;

void CustomerSpawner::setEntrance(Entrance* entrance) { m_entrance = entrance; }

void CustomerSpawner::setRoute(WaypointRoute* route) { m_route = route; }

WaypointRoute* CustomerSpawner::route() const { return m_route.get(); }

void CustomerSpawner::initialize() {
  // The waits must be drawn before the routine starts, because it reads them at once. Stopping the
  // old routine first keeps a repeated call from running two cycles side by side.
  setTraffic(TrafficConfig(eTrafficType::VeryLight));
  CoroutineHelper::stopCoroutine(this, m_coSpawn);
  CoroutineHelper::startCoroutine(this, m_coSpawn, coSpawn());
}

void CustomerSpawner::setTraffic(TrafficConfig config) {
  m_trafficType = config.type;
  m_trafficConfig = config;
  // Reads the stored config, so it has to follow the assignment above.
  updateWaitForSeconds();
}

void CustomerSpawner::updateWaitForSeconds() {
  const int count = m_trafficConfig.spawnPerMinute;
  m_waitSeconds.clear();
  float sum = 0.0f;
  for (int i = 0; i < count; ++i) {
    const float wait = Tamlib::SystemRandom::range(30.0f / static_cast<float>(count), 60.0f / static_cast<float>(count));
    m_waitSeconds.push_back(wait);
    sum += wait;
  }
  // With a count of 3 each draw lies between 10 and 20; draws of 12, 15 and 18 sum to 45 and the
  // filler is 15. The sum test keeps rounding from adding a zero or negative wait.
  if (count <= 0 || sum < 60.0f) m_waitSeconds.push_back(count <= 0 ? 60.0f : 60.0f - sum);
}

engine::Routine CustomerSpawner::coSpawn() {
  // The route's ends are looked up once, so a route set later takes effect only when the routine
  // is started again.
  const WaypointRoute* route = m_route.get();
  const engine::Ref<Waypoint> enter = route ? route->firstWaypoint() : nullptr;
  const engine::Ref<Waypoint> exit = route ? route->lastWaypoint() : nullptr;
  std::size_t index = 0;
  while (true) {
    // A car destroyed by someone else no longer counts.
    std::erase_if(m_activeCustomers, [](const engine::Ref<Customer>& car) { return !car; });
    if (static_cast<int>(m_activeCustomers.size()) < m_trafficConfig.spawnLimit && !m_waitSeconds.empty()) {
      // The list may have shrunk since the last turn: index 5 with 4 waits becomes 1.
      index %= m_waitSeconds.size();
      co_await engine::waitSeconds(m_waitSeconds[index]);
      spawnNext(enter.get(), exit.get());
      ++index;
    } else {
      // Yields while the limit holds; without it the loop would spin inside one frame.
      co_await engine::nextFrame();
    }
  }
}

void CustomerSpawner::spawnNext(Waypoint* enter, Waypoint* exit) {
  HARBOUR_FAIL_IF(!enter || !exit, , "Spawner {0} has no route with both ends", gameObject()->name());
  HARBOUR_FAIL_IF(m_carTemplates.empty(), , "Spawner {0} has no car template", gameObject()->name());
  const std::shared_ptr<const engine::Template>& car = Tamlib::SystemHelper::pickRand(m_carTemplates);
  spawn(car->name(), enter->position(), enter, exit);
}

void CustomerSpawner::spawn(std::string carPoolName, engine::Vector3 position, Waypoint* enter, Waypoint* exit) {
  HARBOUR_FAIL_IF(!m_customerTemplate, , "Spawner {0} has no customer template", gameObject()->name());
  engine::GameObject* object = m_customerTemplate->instantiate(transform());
  Customer* customer = object ? object->getComponent<Customer>() : nullptr;
  if (!customer) {
    engine::Object::destroy(object);
    engine::reportFailureOnce(engine::format("Template {0} has no Customer", m_customerTemplate->path()));
    return;
  }
  customer->transform()->setPosition(position);
  // The cars live under the spawner's object, so the spawner outlives every one of them.
  customer->initialize(std::move(carPoolName), enter, exit, [this](Customer* gone) { despawn(gone); });
  // Listed before the guide is chosen below, so the new car is the last entry and the one before
  // it is at size minus 2.
  m_activeCustomers.emplace_back(customer);

  if (m_isStallRoute) {
    FieldEvents::raise<PushVisitorEventArgs>(eEntranceEvent::PushVisitor, customer);
    const Entrance* entrance = m_entrance.get();
    if (entrance && entrance->visitor().size() > 1 && m_activeCustomers.size() > 1) {
      // GuideMove is passed only the guide, so the car's own path must be set beforehand; Move
      // gets both waypoints as arguments.
      customer->setPath(enter, exit);
      customer->setState(Customer::eState::GuideMove, {m_activeCustomers[m_activeCustomers.size() - 2].get()});
      return;
    }
  }
  customer->setState(Customer::eState::Move, {enter, exit});
}

void CustomerSpawner::despawn(Customer* customer) {
  std::erase(m_activeCustomers, engine::Ref<Customer>(customer));
  if (!customer) return;
  customer->Dispose();
  engine::Object::destroy(customer->gameObject());
}

void CustomerSpawner::Dispose(bool disposing) {
  if (disposing) {
    // Does not go through despawn, which would erase from the list while this loop walks it.
    for (const engine::Ref<Customer>& car : m_activeCustomers) {
      if (Customer* customer = car.get()) {
        customer->Dispose();
        engine::Object::destroy(customer->gameObject());
      }
    }
    m_activeCustomers.clear();
    m_waitSeconds.clear();
    CoroutineHelper::stopCoroutine(this, m_coSpawn);
  }
  DisposableBehaviour::Dispose(disposing);
}
