/*
 * Matches waiting cars with free stalls. Events fill the two queues, the trigger volume hands the
 * ticket to the head car and sends it to park, and the per-frame update pairs a ticket holder with
 * the front stall and starts its drive there. One flag links these steps: the trigger clears it
 * when the ticket goes out, and pairing or disposal sets it again. Both queues hold references
 * that can go null, so the code checks or purges them before use.
 */
#include "game/field/customers/Entrance.h"

#include <algorithm>

#include "engine/motion/Collider.h"
#include "framework/core/events/EventManager.h"
#include "game/data/events/EntranceEventArgs.h"
#include "game/data/events/EventKeys.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/StallDB.h"
#include "game/field/customers/Customer.h"
#include "game/field/root/CoreGame.h"
#include "game/field/stalls/Stall.h"

namespace {

using Listener = Tamlib::Events::EventManager::Listener;

// Without a stall table or a record for its id, a stall counts as unstocked and queues at the
// back.
bool hasStock(const Stall& stall) {
  const StallDB* stalls = DBHelper::get<StallDB>();
  const StallData* record = stalls ? stalls->get(stall.stallId()) : nullptr;
  return record && record->amount() > 0;
}

}  // namespace

void Entrance::awake() {
  Tamlib::Events::EventManager::AddListener(eEntranceEvent::PushEmptyStall,
                                            Listener(this, &Entrance::onPushEmptyStallEvent));
  Tamlib::Events::EventManager::AddListener(eEntranceEvent::PushVisitor, Listener(this, &Entrance::onPushVisitorEvent));
}

void Entrance::removeListeners() {
  Tamlib::Events::EventManager::RemoveListener(eEntranceEvent::PushEmptyStall,
                                               Listener(this, &Entrance::onPushEmptyStallEvent));
  Tamlib::Events::EventManager::RemoveListener(eEntranceEvent::PushVisitor,
                                               Listener(this, &Entrance::onPushVisitorEvent));
}

// Unlike Dispose, this gives the cars no new destination; it only drops the references to them.
void Entrance::onDestroy() {
  removeListeners();
  m_visitors.clear();
}

// Without a current game no stall counts as activated, so arriving cars are sent to their exits.
bool Entrance::isStallsActivated() {
  const CoreGame* game = CoreGame::current();
  return game && game->isStallsActivated();
}

void Entrance::onPushEmptyStallEvent(Tamlib::Events::BaseEventArgs* args) {
  // Null arguments or arguments of another type cast to null, and the event is ignored.
  const auto* push = dynamic_cast<const PushEmptyStallEventArgs*>(args);
  Stall* stall = push ? push->stall() : nullptr;
  if (!stall) return;
  const engine::Ref<Stall> ref(stall);
  // A stall pushed again while it waits keeps its place, even if its stock has changed since.
  if (std::find(m_emptyStalls.begin(), m_emptyStalls.end(), ref) != m_emptyStalls.end()) return;
  if (hasStock(*stall)) {
    // With A stocked and B unstocked queued as [A, B], pushing stocked C gives [C, A, B]; pushing
    // unstocked D then gives [C, A, B, D].
    m_emptyStalls.insert(m_emptyStalls.begin(), ref);
  } else {
    m_emptyStalls.push_back(ref);
  }
}

void Entrance::onPushVisitorEvent(Tamlib::Events::BaseEventArgs* args) {
  const auto* push = dynamic_cast<const PushVisitorEventArgs*>(args);
  Customer* customer = push ? push->customer() : nullptr;
  if (!customer) return;
  const engine::Ref<Customer> ref(customer);
  // A second entry for the same car would let it come up as head again after it had been paired.
  if (std::find(m_visitors.begin(), m_visitors.end(), ref) == m_visitors.end()) m_visitors.push_back(ref);
}

Customer* Entrance::head() {
  while (!m_visitors.empty() && !m_visitors.front()) m_visitors.erase(m_visitors.begin());
  return m_visitors.empty() ? nullptr : m_visitors.front().get();
}

void Entrance::removeVisitor(const Customer* customer) {
  std::erase_if(m_visitors, [customer](const engine::Ref<Customer>& visitor) { return visitor.get() == customer; });
}

void Entrance::update() {
  Customer* visitor = head();
  if (!visitor) return;
  // Stalls that are gone are not offered.
  std::erase_if(m_emptyStalls, [](const engine::Ref<Stall>& stall) { return !stall; });
  // The purge above leaves no null stalls, so a non-empty queue means the front one can be used
  // without a check. A holder that finds the queue empty keeps its ticket for a later frame.
  if (visitor->hasTicket() && !m_emptyStalls.empty()) {
    m_canGiveTicket = true;
    m_visitors.erase(m_visitors.begin());
    // Read the stall before erasing its entry, since the erase shifts the next one to the front.
    Stall* stall = m_emptyStalls.front().get();
    m_emptyStalls.erase(m_emptyStalls.begin());
    stall->setVisitCustomer(visitor);
    visitor->setVisitStall(stall);
    visitor->setState(Customer::eState::Move, {visitor->spawnWaypoint(), stall->stallWaypoint()});
    // The new head may have been following the car that just left, so its guide is cleared.
    if (Customer* next = head()) next->setGuideCustomer(nullptr);
  } else if (visitor->curState() == static_cast<int>(Customer::eState::None) && !isStallsActivated()) {
    m_visitors.erase(m_visitors.begin());
    visitor->setState(Customer::eState::Move, {visitor->spawnWaypoint(), visitor->exitWaypoint()});
  }
}

void Entrance::onTriggerEnter(engine::Collider& other) {
  Customer* customer = other.getComponent<Customer>();
  if (!customer) return;
  // head() drops gone cars first, so the arriving car is compared with one that still exists. With
  // no head it goes straight to the exit branch below.
  Customer* first = head();
  if (first && isStallsActivated()) {
    if (customer != first) {
      customer->setHasTicket(false);
      removeVisitor(customer);
      return;
    }
    if (m_canGiveTicket) {
      m_canGiveTicket = false;
      customer->setHasTicket(true);
      customer->setState(Customer::eState::Move, {customer->spawnWaypoint(), m_entrancePoint.get()});
      return;
    }
  }
  customer->setHasTicket(false);
  removeVisitor(customer);
  customer->setState(Customer::eState::Move, {customer->spawnWaypoint(), customer->exitWaypoint()});
}

void Entrance::Dispose(bool disposing) {
  if (disposing) {
    // The ticket comes back: its holder (the head, parked or on its way) drives on to its
    // exit without it, so the next head can take a ticket again.
    for (const engine::Ref<Customer>& visitor : m_visitors) {
      // Gone cars are trimmed only at the front of the queue, so entries further back can still be
      // null here.
      Customer* customer = visitor.get();
      if (!customer || !customer->hasTicket()) continue;
      customer->setHasTicket(false);
      customer->setState(Customer::eState::Move, {customer->spawnWaypoint(), customer->exitWaypoint()});
    }
    m_canGiveTicket = true;
    m_emptyStalls.clear();
    m_visitors.clear();
  }
  DisposableBehaviour::Dispose(disposing);
}
