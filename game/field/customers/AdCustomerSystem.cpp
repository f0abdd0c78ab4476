/*
 * Runs the ad car's cycle: startSchedule begins the cool time, its end calls spawn, and the
 * callback given to the car leads through despawn back to startSchedule. m_activeCustomer marks
 * the part of the cycle with a car on the field. Waypoints and templates have to be set before the
 * first cool time ends, or spawn reports the failure and makes no car.
 */
#include "game/field/customers/AdCustomerSystem.h"

#include "engine/assets/Template.h"
#include "engine/base/FailIf.h"
#include "engine/objects/GameObject.h"
#include "framework/core/helpers/SystemHelper.h"
#include "framework/core/state/CoroutineHelper.h"
#include "game/data/tables/ConfigHelper.h"
#include "game/field/customers/AdCustomer.h"
#include "game/field/customers/Waypoint.h"
#include "game/field/customers/WaypointRoute.h"
#include "game/field/root/CoreGame.h"

using Tamlib::CoroutineHelper;

AdCustomer* AdCustomerSystem::activeCustomer() const { return m_activeCustomer.get(); }

WaypointRoute* AdCustomerSystem::route() const { return m_route.get(); }

void AdCustomerSystem::setRoute(WaypointRoute* route) { m_route = route; }

void AdCustomerSystem::setWaypoints(Waypoint* enter, Waypoint* stop, Waypoint* exit) {
  m_enterWayPoint = enter;
  m_stopWayPoint = stop;
  m_exitWayPoint = exit;
}

void AdCustomerSystem::initialize() {
  const CoreGame* game = CoreGame::current();
  if (game && game->isStallsActivated()) startSchedule();
}

void AdCustomerSystem::startSchedule() {
  if (m_activeCustomer) return;
  // Dropping a wait that is already running keeps repeated calls from leading to two spawns.
  CoroutineHelper::stopCoroutine(this, m_coCoolTime);
  CoroutineHelper::startCoroutine(this, m_coCoolTime,
                                  coCoolTime(ConfigHelper::getConfigIntValue(eConfig::AdCustomerIntervalTime)));
}

engine::Routine AdCustomerSystem::coCoolTime(int seconds) {
  co_await engine::waitRealSeconds(seconds);
  spawn();
}

void AdCustomerSystem::spawn() {
  Waypoint* enter = m_enterWayPoint.get();
  HARBOUR_FAIL_IF(!enter || !m_stopWayPoint || !m_exitWayPoint, , "The ad car has no enter, stop or exit waypoint");
  HARBOUR_FAIL_IF(m_carTemplates.empty(), , "The ad car has no car template");
  HARBOUR_FAIL_IF(!m_adCustomerTemplate, , "The ad car has no template");
  // Only the name is used: it picks the model pool in AdCustomer::initialize, and this template is
  // not instantiated here.
  const std::shared_ptr<const engine::Template>& car = Tamlib::SystemHelper::pickRand(m_carTemplates);
  engine::GameObject* object = m_adCustomerTemplate->instantiate(transform());
  AdCustomer* customer = object ? object->getComponent<AdCustomer>() : nullptr;
  if (!customer) {
    // An instance without the component could not be tracked or despawned, so it must not stay
    // under this object.
    engine::Object::destroy(object);
    engine::reportFailureOnce(engine::format("Template {0} has no AdCustomer", m_adCustomerTemplate->path()));
    return;
  }
  m_activeCustomer = customer;
  customer->transform()->setPosition(enter->position());
  // The car lives under this system's object, so the system outlives it.
  customer->initialize(car->name(), enter, m_stopWayPoint.get(), m_exitWayPoint.get(),
                       [this](AdCustomer* gone) { despawn(gone); });
  // Comes after initialize, which stores the stop waypoint that the car compares its path's end
  // with.
  customer->setState(AdCustomer::eState::Move, {enter, m_stopWayPoint.get()});
}

void AdCustomerSystem::despawn(AdCustomer* customer) {
  if (customer) {
    // Dispose returns the pooled model, which is parented under the car, before the car is
    // destroyed.
    customer->Dispose();
    engine::Object::destroy(customer->gameObject());
  }
  // Cleared first, because startSchedule does nothing while a car is set.
  m_activeCustomer = nullptr;
  startSchedule();
}

void AdCustomerSystem::Dispose(bool disposing) {
  // Not done through despawn, as that would start another cool time.
  if (disposing) {
    if (AdCustomer* customer = m_activeCustomer.get()) {
      customer->Dispose();
      engine::Object::destroy(customer->gameObject());
    }
    m_activeCustomer = nullptr;
    m_coCoolTime.reset();
    engine::stopAllCoroutines(*this);
  }
  DisposableBehaviour::Dispose(disposing);
}
