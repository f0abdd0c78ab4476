#pragma once

#include <vector>

#include "engine/motion/TriggerListener.h"
#include "engine/objects/Ref.h"
#include "framework/core/events/BaseEventArgs.h"
#include "framework/core/singletons/DisposableBehaviour.h"

class Customer;
class Stall;
class Waypoint;

// The market entrance: a queue of visitors (the main spawner's cars, in the order they
// came) and a queue of free stalls (stocked ones first, the most recently freed stocked one
// at the front). The head visitor gets the one ticket when it drives into the entrance's
// trigger volume and parks at the entrance point; each frame, a ticket holder at the head
// is paired with the front stall (one pairing a frame at most) and sent there, and the next
// visitor drives on by itself. One ticket is out at a time: from the moment a head takes it
// until its holder is paired.
//
// Without an activated stall every visitor is sent on to its exit: at the trigger, and a
// parked head without a ticket as soon as no stall is activated. A visitor that reaches the
// trigger while another is the head is dropped from the queue (it keeps following its guide).
//
// It hears the entrance events from its creation until it is destroyed. Disposing it (the
// prestige reset keeps using it) empties both queues and takes the ticket back: a holder,
// parked or on its way, drives on to its exit without it, and the next head gets a ticket
// again.
class Entrance : public Tamlib::DisposableBehaviour, public engine::TriggerListener {
 public:
  using DisposableBehaviour::Dispose;

  // The visitors, head first; gone ones may remain until they reach the head.
  const std::vector<engine::Ref<Customer>>& visitor() const { return m_visitors; }
  // The free stalls, front first.
  const std::vector<engine::Ref<Stall>>& emptyStalls() const { return m_emptyStalls; }
  bool canGiveTicket() const { return m_canGiveTicket; }
  Waypoint* entrancePoint() const { return m_entrancePoint.get(); }

  // The editor's value: where a ticket holder parks.
  void setEntrancePoint(Waypoint* point) { m_entrancePoint = point; }

  void onPushEmptyStallEvent(Tamlib::Events::BaseEventArgs* args);
  void onPushVisitorEvent(Tamlib::Events::BaseEventArgs* args);
  void onTriggerEnter(engine::Collider& other) override;

  void awake() override;
  void update() override;
  void onDestroy() override;

 protected:
  void Dispose(bool disposing) override;

 private:
  void removeListeners();
  // Drops gone visitors from the head of the queue; the head, or none.
  Customer* head();
  void removeVisitor(const Customer* customer);
  static bool isStallsActivated();

  engine::Ref<Waypoint> m_entrancePoint;
  std::vector<engine::Ref<Stall>> m_emptyStalls;
  std::vector<engine::Ref<Customer>> m_visitors;
  bool m_canGiveTicket = true;
};
