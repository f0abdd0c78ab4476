#pragma once

#include "framework/core/singletons/DisposableBehaviour.h"

// The ad car that stops at the market with a reward. So far only what the harbour root calls.
class AdCustomerSystem : public Tamlib::DisposableBehaviour {
 public:
  void initialize();
  // With no ad car on the field, the cool time starts anew; with one, nothing changes.
  void startSchedule();
};
