#pragma once

#include "framework/core/singletons/DisposableBehaviour.h"

// The gold offer for watching an ad that opens now and then. So far only what the harbour
// root calls.
class AdGoldRewardSystem : public Tamlib::DisposableBehaviour {
 public:
  void initialize();
  // Withdraws any open offer and waits that many seconds for the next one.
  void startSchedule(float seconds);
};
