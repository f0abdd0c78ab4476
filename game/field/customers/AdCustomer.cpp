/*
 * Drives one ad car on a small state machine. Move searches a path in moveBegin and steers along
 * it in each physics step; the place where the path ends picks Stop or the despawn callback. Stop
 * only waits: its timer or the LeaveAdCustomer event, whichever comes first, starts Move again
 * towards the exit. initialize must run before the first setState, since it stores the waypoints
 * that the arrival checks compare with.
 */
#include "game/field/customers/AdCustomer.h"

#include <any>
#include <utility>

#include "engine/objects/GameObject.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/helpers/Extension.h"
#include "framework/core/maths/SystemRandom.h"
#include "game/data/events/EventKeys.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/tables/ConfigHelper.h"
#include "game/field/customers/WaypointRouteManager.h"
#include "game/field/models/CarModel.h"
#include "game/field/overlays/UIFieldAdCustomer.h"
#include "game/field/root/CoreGame.h"
#include "game/field/root/FieldPools.h"

namespace {

using Case = Tamlib::StateFunctionCase;
using Listener = Tamlib::Events::EventManager::Listener;

constexpr int id(AdCustomer::eState state) { return static_cast<int>(state); }

// Draws up to this (of [0, 100)) bring gold; higher ones gems.
constexpr float kGoldDrawLimit = 80.0f;

Waypoint* waypointAt(const Tamlib::StateArgs& args, std::size_t index) {
  // any_cast on a pointer gives null instead of throwing, so an argument of another type, even
  // const Waypoint*, reads as no waypoint, just like a missing one.
  if (index >= args.size()) return nullptr;
  Waypoint* const* waypoint = std::any_cast<Waypoint*>(&args[index]);
  return waypoint ? *waypoint : nullptr;
}

}  // namespace

// Only gold grows with the profit. With a profit of 50 and a gold rate of 3, a draw of 80 gives
// 150 gold, while 80.5 gives the configured gems whatever the profit.
AdCustomer::Reward AdCustomer::rewardFor(float draw, const BigInteger& profitPerMinute) {
  if (draw <= kGoldDrawLimit) {
    return {eReward::Gold, profitPerMinute * ConfigHelper::getConfigIntValue(eConfig::AdCustomerGoldRate)};
  }
  return {eReward::Gem, ConfigHelper::getConfigIntValue(eConfig::AdCustomerGem)};
}

AdCustomer::AdCustomer() {
  m_state.addCase(id(eState::None), Case());
  m_state.addCase(id(eState::Move), Case()
                                        .setBegin(Case::ArgAction(this, &AdCustomer::moveBegin))
                                        .setFixedUpdate(Case::Action(this, &AdCustomer::moveFixedUpdate)));
  m_state.addCase(id(eState::Stop), Case()
                                        .setBegin(Case::ArgAction(this, &AdCustomer::stopBegin))
                                        .setEnd(Case::Action(this, &AdCustomer::stopEnd)));
}

void AdCustomer::initialize(std::string carPoolName, Waypoint* spawnWaypoint, Waypoint* stopWayPoint,
                            Waypoint* exitWaypoint, DespawnCallback despawnCallback) {
  Tamlib::Events::EventManager::AddListener(eFieldEvent::LeaveAdCustomer,
                                            Listener(this, &AdCustomer::onLeaveAdCustomerEvent));
  m_despawnCallback = std::move(despawnCallback);
  m_enterWaypoint = spawnWaypoint;
  m_stopWayPoint = stopWayPoint;
  m_exitWaypoint = exitWaypoint;

  const CoreGame* game = CoreGame::current();
  // Without a running game the profit is 0, so a gold draw is worth 0 gold.
  const Reward reward =
      rewardFor(Tamlib::SystemRandom::range(0.0f, 100.0f), game ? game->getTotalProfitPerMinute() : BigInteger(0));
  if (auto* bubble = FieldPools::popOverlay<UIFieldAdCustomer>(ePool::UIFieldAdCustomer)) {
    bubble->initialize(reward.type, reward.amount, m_uiLocation.get());
    m_fieldUI = bubble;
  }
  if (CarModel* car = FieldPools::pop<CarModel>(carPoolName)) {
    car->transform()->setParent(transform(), false);
    Extension::Reset(car->transform());
    m_model = car;
  }
}

void AdCustomer::setState(eState state, Tamlib::StateArgs args) { m_state.setCase(id(state), std::move(args)); }

void AdCustomer::setPath(Waypoint* start, Waypoint* end) {
  m_path.setNodes(WaypointRouteManager::findVectorPathBFS(start, end));
}

void AdCustomer::update() { m_state.update(); }

void AdCustomer::fixedUpdate() { m_state.fixedUpdate(); }

void AdCustomer::moveBegin(const Tamlib::StateArgs& args) { setPath(waypointAt(args, 0), waypointAt(args, 1)); }

void AdCustomer::moveFixedUpdate() {
  engine::Steering* steering = m_steeringBasics.get();
  engine::PathFollower* follower = m_followPath.get();
  if (!steering || !follower) return;
  if (follower->isAtEndOfPath(m_path)) {
    const Waypoint* exit = m_exitWaypoint.get();
    const Waypoint* stop = m_stopWayPoint.get();
    // Arrival is told by the position of the path's end, exit first, so a stop placed on the exit
    // would count as the exit.
    if (exit && m_path.endsAt(exit->position())) {
      // The system disposes the car and destroys it at the end of the frame.
      if (m_despawnCallback) m_despawnCallback(this);
    } else if (stop && m_path.endsAt(stop->position())) {
      // The steering below still runs once after this change; Stop itself has no physics action.
      setState(eState::Stop);
    }
  }
  steering->maxAcceleration = 10.0f;
  steering->slowRadius = 1.0f;
  steering->steer(follower->getSteering(m_path));
  steering->faceTravelDirection();
}

void AdCustomer::stopBegin(const Tamlib::StateArgs&) { engine::startCoroutine(*this, coStop()); }

// Runs whichever way Stop is left. When the event comes first, this cancels the timer, which would
// otherwise start Move a second time.
void AdCustomer::stopEnd() { engine::stopAllCoroutines(*this); }

engine::Routine AdCustomer::coStop() {
  co_await engine::waitRealSeconds(ConfigHelper::getConfigFloatValue(eConfig::AdCustomerStopTime));
  // Leaving Stop stops this routine; it ends when this step returns.
  setState(eState::Move, {m_enterWaypoint.get(), m_exitWaypoint.get()});
}

void AdCustomer::returnBubble() {
  if (UIFieldAdCustomer* bubble = m_fieldUI.get()) bubble->Dispose();
  m_fieldUI = nullptr;
}

void AdCustomer::onLeaveAdCustomerEvent(Tamlib::Events::BaseEventArgs*) {
  returnBubble();
  setState(eState::Move, {m_enterWaypoint.get(), m_exitWaypoint.get()});
}

// The Listener is built anew from the same object and method as in initialize. onDestroy calls
// this as well as Dispose, so a car destroyed without being disposed stops listening too.
void AdCustomer::removeListeners() {
  Tamlib::Events::EventManager::RemoveListener(eFieldEvent::LeaveAdCustomer,
                                               Listener(this, &AdCustomer::onLeaveAdCustomerEvent));
}

void AdCustomer::onDestroy() { removeListeners(); }

void AdCustomer::Dispose(bool disposing) {
  if (disposing) {
    if (CarModel* car = m_model.get()) car->Dispose();
    m_model = nullptr;
    returnBubble();
    // With the waypoints gone, a further physics step before the object is destroyed matches
    // neither arrival, so the despawn callback does not run twice.
    m_enterWaypoint = nullptr;
    m_stopWayPoint = nullptr;
    m_exitWaypoint = nullptr;
    engine::stopAllCoroutines(*this);
    removeListeners();
  }
  FieldObject::Dispose(disposing);
}
