#pragma once

#include "engine/objects/Ref.h"
#include "framework/core/state/StateFunction.h"
#include "game/field/customers/Waypoint.h"
#include "game/field/root/FieldObject.h"

class Stall;

// A car of the main traffic that visits a stall. So far only what the stalls use: the stall
// it is paired with, the entrance's ticket, its exit, and its state, which the stall drives.
//
// The stall's state switches carry these arguments:
// - Move: the waypoint to drive from (Waypoint*), the one to drive to (Waypoint*), and the
//   emotion to show on the way (Customer::eEmotion);
// - Buy, Wait: none.
class Customer : public FieldObject {
 public:
  enum class eState { None = 0, Buy = 1, Wait = 2, Move = 3, GuideMove = 4, GuideWait = 5 };
  enum class eEmotion { None = 0, Happy = 1, Wait = 2, Angry = 3, Upset = 4 };

  // The last waypoint of its route, where it leaves the field.
  Waypoint* exitWaypoint() const { return m_exitWaypoint.get(); }
  // The stall it is paired with, or null.
  Stall* visitStall() const;
  void setVisitStall(Stall* stall);
  // Whether it holds the entrance's ticket.
  bool hasTicket() const { return m_hasTicket; }
  void setHasTicket(bool hasTicket) { m_hasTicket = hasTicket; }

  void setState(eState state, Tamlib::StateArgs args = {});
  // The current eState as its number; -1 before the first switch.
  int curState() const { return m_state.curType(); }

 private:
  engine::Ref<Waypoint> m_exitWaypoint;
  engine::Ref<Stall> m_visitStall;
  bool m_hasTicket = false;
  Tamlib::StateFunction m_state;
};
