#include "game/field/customers/Customer.h"

#include <utility>

void Customer::setState(eState state, Tamlib::StateArgs args) {
  m_state.setCase(static_cast<int>(state), std::move(args));
}
