#pragma once

#include "engine/base/BigInteger.h"
#include "engine/objects/Ref.h"
#include "framework/core/state/StateFunction.h"
#include "game/field/customers/Customer.h"
#include "game/field/customers/Waypoint.h"
#include "game/field/root/FieldObject.h"

// A market stall of the harbour: unbuilt, building, built and then activated, when it sells
// its stock to customers. So far only what the harbour root, the overlays and the customers
// call; `activated` follows initialize, activate and Dispose, the price stays 0 until the
// stall computes it, and a state switch is only recorded.
class Stall : public FieldObject {
 public:
  using FieldObject::Dispose;

  enum class eState { Empty = 0, Guide = 1, Sell = 2, Wait = 3 };

  int stallId() const { return m_stallId; }
  bool activated() const { return m_activated; }
  // The gold one full sale pays.
  const BigInteger& productPrice() const { return m_productPrice; }
  // Where a buying customer stops.
  Waypoint* stallWaypoint() const { return m_stallWaypoint.get(); }
  Customer* visitCustomer() const { return m_visitCustomer.get(); }
  void setVisitCustomer(Customer* customer) { m_visitCustomer = customer; }

  // The editor's values.
  void setStallId(int stallId) { m_stallId = stallId; }
  void setStallWaypoint(Waypoint* waypoint) { m_stallWaypoint = waypoint; }

  // Back to the unbuilt look.
  void initialize();
  void activate(bool playCutScene);
  // Starts (or, with `immediately`, resumes the display of) the build from the stall's record.
  void startbuild(bool immediately);
  // Recomputes the sale volume, price and time from the records and tables.
  void refreshStatus();
  void setState(eState state, Tamlib::StateArgs args = {});
  int curState() const { return m_state.curType(); }

 protected:
  void Dispose(bool disposing) override;

 private:
  int m_stallId = 0;
  bool m_activated = false;
  BigInteger m_productPrice = 0;
  engine::Ref<Waypoint> m_stallWaypoint;
  engine::Ref<Customer> m_visitCustomer;
  Tamlib::StateFunction m_state;
};
