/*
 * Drives a customer's car through a state machine whose cases call the begin, update, fixed update
 * and end methods here. Move follows a path, and the place where it ends decides whether the car
 * leaves, buys or idles. Wait runs a timer while it watches the stall. GuideMove and GuideWait
 * alternate while the car follows another customer's tail, and losing that guide sends it to the
 * exit. initialize must come first, since the ways out use the spawn and exit waypoints it stores.
 */
#include "game/field/customers/Customer.h"

#include <any>
#include <optional>
#include <utility>

#include "engine/audio/AudioMiddleware.h"
#include "engine/objects/GameObject.h"
#include "framework/core/helpers/Extension.h"
#include "framework/core/state/CoroutineHelper.h"
#include "game/data/kinds/NameConstants.h"
#include "game/field/customers/WaypointRouteManager.h"
#include "game/field/models/CarModel.h"
#include "game/field/overlays/UIFieldEmoji.h"
#include "game/field/root/FieldPools.h"
#include "game/field/stalls/Stall.h"

using Tamlib::CoroutineHelper;

namespace {

using Case = Tamlib::StateFunctionCase;

constexpr int id(Customer::eState state) { return static_cast<int>(state); }

// A car steers with this acceleration in every moving state; it slows within 1 of a path's
// end and within 3 of the car it follows.
constexpr float kMaxAcceleration = 10.0f;
constexpr float kPathSlowRadius = 1.0f;
constexpr float kGuideSlowRadius = 3.0f;
// A standing follower moves again once its guide's tail is this far away.
constexpr float kGuideLeaveDistance = 0.5f;

// The argument at `index` when it has the type asked for; otherwise the fallback.
template <class T>
T argAt(const Tamlib::StateArgs& args, std::size_t index, T fallback = {}) {
  if (index >= args.size()) return fallback;
  const T* value = std::any_cast<T>(&args[index]);
  return value ? *value : fallback;
}

}  // namespace

Customer::Customer() {
  // None and Buy have no actions: nothing here steers the car or ends these states, so another
  // setState has to.
  m_state.addCase(id(eState::None), Case());
  m_state.addCase(id(eState::Buy), Case());
  m_state.addCase(id(eState::Wait), Case()
                                        .setBegin(Case::ArgAction(this, &Customer::waitBegin))
                                        .setUpdate(Case::Action(this, &Customer::waitUpdate))
                                        .setEnd(Case::Action(this, &Customer::waitEnd)));
  m_state.addCase(id(eState::Move), Case()
                                        .setBegin(Case::ArgAction(this, &Customer::moveBegin))
                                        .setFixedUpdate(Case::Action(this, &Customer::moveFixedUpdate)));
  m_state.addCase(id(eState::GuideMove), Case()
                                             .setBegin(Case::ArgAction(this, &Customer::guideMoveBegin))
                                             .setFixedUpdate(Case::Action(this, &Customer::guideMoveFixedUpdate)));
  m_state.addCase(id(eState::GuideWait), Case()
                                             .setBegin(Case::ArgAction(this, &Customer::guideWaitBegin))
                                             .setUpdate(Case::Action(this, &Customer::guideWaitUpdate))
                                             .setEnd(Case::Action(this, &Customer::guideWaitEnd)));
}

Stall* Customer::visitStall() const { return m_visitStall.get(); }

void Customer::setVisitStall(Stall* stall) { m_visitStall = stall; }

void Customer::initialize(std::string carPoolName, Waypoint* spawn, Waypoint* exit, DespawnCallback despawnCallback) {
  m_despawnCallback = std::move(despawnCallback);
  m_spawnWaypoint = spawn;
  m_exitWaypoint = exit;
  if (CarModel* car = FieldPools::pop<CarModel>(carPoolName)) {
    car->transform()->setParent(transform(), false);
    Extension::Reset(car->transform());
    m_model = car;
    // Without a car from the pool there is no tail, and liveGuide then refuses this customer as a
    // guide.
    m_tailPoint = car->tailPoint();
  }
  setState(eState::None);
}

void Customer::setState(eState state, Tamlib::StateArgs args) { m_state.setCase(id(state), std::move(args)); }

void Customer::setPath(Waypoint* start, Waypoint* end) {
  m_path.setNodes(WaypointRouteManager::findVectorPathBFS(start, end));
}

void Customer::showEmoji(eEmotion emotion, bool immediately) {
  std::string_view pool;
  switch (emotion) {
    case eEmotion::Happy: pool = ePool::UIFieldEmojiHappy; break;
    case eEmotion::Wait: pool = ePool::UIFieldEmojiWait; break;
    case eEmotion::Angry: pool = ePool::UIFieldEmojiAngry; break;
    case eEmotion::Upset: pool = ePool::UIFieldEmojiUpset; break;
    default: closeEmoji(true); return;
  }
  UIFieldEmoji* bubble = FieldPools::popOverlay<UIFieldEmoji>(pool);
  if (!bubble) return;
  bubble->initialize(m_uiLocation.get());
  bubble->open(immediately);
  m_uiEmoji = bubble;
}

void Customer::closeEmoji(bool immediately) {
  // A bubble returns itself to its pool once it has closed.
  if (UIFieldEmoji* bubble = m_uiEmoji.get()) bubble->close(immediately);
  m_uiEmoji = nullptr;
}

void Customer::update() { m_state.update(); }

void Customer::fixedUpdate() { m_state.fixedUpdate(); }

Customer* Customer::liveGuide() const {
  Customer* guide = m_guideCustomer.get();
  // A guide that has left the field has let go of its car, and with it its tail.
  return guide && guide->tailPoint() ? guide : nullptr;
}

// The guide must have a tail, as one from liveGuide does. Only distance within the movement plane
// counts: offsets of 0.6 and 0.8 give 1.0, past kGuideLeaveDistance, so a standing follower sets
// off.
float Customer::distanceToTail(const Customer& guide) const {
  const engine::Body* body = m_rb.get();
  const engine::Vector3 at = body ? body->planePosition() : engine::Body::toMovementPlane(transform()->position());
  return (engine::Body::toMovementPlane(guide.tailPoint()->position()) - at).magnitude();
}

void Customer::moveToExitFromSpawn() {
  setState(eState::Move, {m_spawnWaypoint.get(), m_exitWaypoint.get()});
}

// Gives the path out a start even when the stall is gone or has no waypoint.
Waypoint* Customer::stallWaypointOrSpawn() const {
  const Stall* stall = m_visitStall.get();
  Waypoint* waypoint = stall ? stall->stallWaypoint() : nullptr;
  return waypoint ? waypoint : m_spawnWaypoint.get();
}

void Customer::waitBegin(const Tamlib::StateArgs&) {
  CoroutineHelper::startCoroutine(this, m_coWaiting, coWaiting());
}

void Customer::waitUpdate() {
  const Stall* stall = m_visitStall.get();
  // Checked in each update, so a stall that is gone or deactivated sends the customer off before
  // the timer ends.
  if (stall && stall->activated()) return;
  setState(eState::Move, {stallWaypointOrSpawn(), m_exitWaypoint.get(), eEmotion::None});
}

// Stopping the timer matters when the customer leaves Wait early: it would otherwise still show
// the upset bubble and put the stall into Guide.
void Customer::waitEnd() {
  closeEmoji(false);
  CoroutineHelper::stopCoroutine(this, m_coWaiting);
}

engine::Routine Customer::coWaiting() {
  // The two waits add up: with 10 and 5 seconds the upset bubble comes at 10 and the customer
  // drives off angry at 15.
  co_await engine::waitSeconds(m_waitTime);
  showEmoji(eEmotion::Upset, false);
  co_await engine::waitSeconds(m_waitAngryTime);
  if (Stall* stall = m_visitStall.get()) stall->setState(Stall::eState::Guide);
  // Leaving Wait stops this routine; it ends when this step returns.
  setState(eState::Move, {stallWaypointOrSpawn(), m_exitWaypoint.get(), eEmotion::Angry});
}

void Customer::moveBegin(const Tamlib::StateArgs& args) {
  // Callers that give only two waypoints, as moveToExitFromSpawn does, keep the current bubble.
  if (args.size() > 2) showEmoji(argAt<eEmotion>(args, 2), false);
  setPath(argAt<Waypoint*>(args, 0), argAt<Waypoint*>(args, 1));
  m_guideCustomer = nullptr;
}

void Customer::moveFixedUpdate() {
  engine::Steering* steering = m_steeringBasics.get();
  engine::PathFollower* follower = m_followPath.get();
  if (!steering || !follower) return;
  if (follower->isAtEndOfPath(m_path)) {
    const Waypoint* exit = m_exitWaypoint.get();
    Stall* stall = m_visitStall.get();
    const Waypoint* stallWaypoint = stall ? stall->stallWaypoint() : nullptr;
    if (exit && m_path.endsAt(exit->position())) {
      // The spawner disposes the car (which closes its bubble) and destroys it at the end
      // of the frame.
      if (m_despawnCallback) m_despawnCallback(this);
      // Does nothing once Dispose has emptied the handle; without a callback, this is what removes
      // the bubble.
      closeEmoji(true);
    } else if (stall && stall->activated() && stallWaypoint && m_path.endsAt(stallWaypoint->position())) {
      // Set before the stall is told to sell, so that the customer is already in Buy by then.
      setState(eState::Buy);
      stall->setState(Stall::eState::Sell);
    } else {
      // Reached, for example, when the stall was deactivated during the drive: the car idles in
      // None instead of buying.
      setState(eState::None);
    }
  }
  steering->maxAcceleration = kMaxAcceleration;
  steering->slowRadius = kPathSlowRadius;
  steering->steer(follower->getSteering(m_path));
  steering->faceTravelDirection();
}

void Customer::guideMoveBegin(const Tamlib::StateArgs& args) {
  // The argument has to be held as exactly Customer*; another type reads as null, and the next
  // physics step sends the car to the exit. No path is set here: the car keeps the one it had.
  m_guideCustomer = argAt<Customer*>(args, 0, nullptr);
}

void Customer::guideMoveFixedUpdate() {
  const Customer* guide = liveGuide();
  if (!guide) {
    moveToExitFromSpawn();
    return;
  }
  engine::Steering* steering = m_steeringBasics.get();
  if (!steering) return;
  // The car stops within targetRadius but starts again only past kGuideLeaveDistance. With a
  // radius of 0.1, a car stopped at 0.09 stays until the tail is more than 0.5 away, so small
  // moves of the guide do not flip the states.
  if (distanceToTail(*guide) < steering->targetRadius) setState(eState::GuideWait);
  const engine::Vector3 tail = guide->tailPoint()->position();
  // Aiming at the tail's projection keeps the follower on its own path instead of cutting across
  // to the guide; with no projection it heads for the path's last node.
  const std::optional<float> along = m_path.project(tail);
  const engine::Vector3 target = along ? m_path.positionAt(*along) : m_path.endNode();
  steering->maxAcceleration = kMaxAcceleration;
  steering->slowRadius = kGuideSlowRadius;
  steering->steer(steering->arrive(target));
  steering->faceTravelDirection();
}

void Customer::guideWaitBegin(const Tamlib::StateArgs&) {
  if (liveGuide()) engine::AudioMiddleware::playSound3D(eSound::Se_Env_Horn, gameObject());
}

void Customer::guideWaitUpdate() {
  Customer* guide = liveGuide();
  if (!guide) {
    moveToExitFromSpawn();
  } else if (distanceToTail(*guide) > kGuideLeaveDistance) {
    setState(eState::GuideMove, {guide});
  }
}

void Customer::guideWaitEnd() { engine::AudioMiddleware::stopSoundOnObject(eSound::Se_Env_Horn, gameObject()); }

void Customer::Dispose(bool disposing) {
  if (disposing) {
    // Done while the handles are still set, because the end action of the current state needs them
    // to stop the waiting timer or close the bubble. Move has no end action, so a bubble shown by
    // moveBegin is disposed below.
    setState(eState::None);
    if (CarModel* car = m_model.get()) car->Dispose();
    if (UIFieldEmoji* bubble = m_uiEmoji.get()) bubble->Dispose();
    m_model = nullptr;
    m_uiEmoji = nullptr;
    m_visitStall = nullptr;
    m_spawnWaypoint = nullptr;
    m_exitWaypoint = nullptr;
    // This is what followers notice: liveGuide gives null without a tail, and they turn to the
    // exit.
    m_tailPoint = nullptr;
    m_guideCustomer = nullptr;
    m_hasTicket = false;
    engine::AudioMiddleware::stopSoundOnObject(eSound::Se_Env_Horn, gameObject());
  }
  FieldObject::Dispose(disposing);
}
