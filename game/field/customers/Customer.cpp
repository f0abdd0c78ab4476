#include "game/field/customers/Customer.h"

#include <utility>

#include "game/field/stalls/Stall.h"

Stall* Customer::visitStall() const { return m_visitStall.get(); }

void Customer::setVisitStall(Stall* stall) { m_visitStall = stall; }

void Customer::setState(eState state, Tamlib::StateArgs args) {
  m_state.setCase(static_cast<int>(state), std::move(args));
}
