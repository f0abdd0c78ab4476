#pragma once

#include "engine/base/BigInteger.h"
#include "engine/runtime/Routine.h"
#include "framework/core/singletons/DisposableBehaviour.h"

// The gold offer for watching an ad that opens now and then: after a wait in real time the
// offer opens with the harbour's profit per minute times Config AdRewardGoldRate, stays open
// for Config AdRewardGoldLimitTime seconds of game time (the main screen shows the time
// left) and then the next wait of Config AdRewardGoldTime begins. The icon event tells the
// main screen when the offer opens and closes.
class AdGoldRewardSystem : public Tamlib::DisposableBehaviour {
 public:
  using DisposableBehaviour::Dispose;

  bool isReady() const { return m_isReady; }
  // The gold of the open offer; 0 when none is open.
  const BigInteger& reward() const { return m_reward; }
  // Seconds left of the open offer.
  float remainTime() const { return m_remainTime; }

  // Starts the first wait (Config AdRewardGoldTime) when a stall of the field is activated.
  void initialize();
  // Withdraws any open offer and waits that many seconds of real time for the next one.
  void startSchedule(float seconds);

 protected:
  // Stops the wait and the offer; the reward and the icon are the caller's.
  void Dispose(bool disposing) override;

 private:
  engine::Routine coSchedule(float seconds);
  engine::Routine coLimitTime();

  bool m_isReady = false;
  BigInteger m_reward = 0;
  float m_remainTime = 0.0f;
  engine::Coroutine m_coSchedule;
  engine::Coroutine m_coLimitTime;
};
