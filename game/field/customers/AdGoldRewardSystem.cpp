/*
 * Alternates two routines: coSchedule waits with the icon off, then fixes the reward and starts
 * coLimitTime, which counts the offer down with the icon on and calls startSchedule for the next
 * round. startSchedule stops both handles before it starts again, so a call in the middle of a
 * wait or an offer leaves one round running.
 */
#include "game/field/customers/AdGoldRewardSystem.h"

#include <algorithm>

#include "engine/runtime/Time.h"
#include "framework/core/state/CoroutineHelper.h"
#include "game/data/events/EventKeys.h"
#include "game/data/events/UIEventArgs.h"
#include "game/data/tables/ConfigHelper.h"
#include "game/field/root/CoreGame.h"
#include "game/field/root/FieldEvents.h"

using Tamlib::CoroutineHelper;

void AdGoldRewardSystem::initialize() {
  CoreGame* game = CoreGame::current();
  if (game && game->isStallsActivated()) startSchedule(ConfigHelper::getConfigFloatValue(eConfig::AdRewardGoldTime));
}

void AdGoldRewardSystem::startSchedule(float seconds) {
  // Reset before the routine starts, so isReady and reward show no offer during the wait.
  m_isReady = false;
  m_reward = 0;
  CoroutineHelper::stopCoroutine(this, m_coLimitTime);
  CoroutineHelper::stopCoroutine(this, m_coSchedule);
  CoroutineHelper::startCoroutine(this, m_coSchedule, coSchedule(seconds));
}

engine::Routine AdGoldRewardSystem::coSchedule(float seconds) {
  FieldEvents::raise<SetActiveAdGoldRewardIconEventArgs>(eUIEvent::SetActiveAdGoldRewardIcon, false);
  co_await engine::waitRealSeconds(seconds);
  m_isReady = true;
  const CoreGame* game = CoreGame::current();
  BigInteger profit = game ? game->getTotalProfitPerMinute() : BigInteger(0);
  // Fixed as the offer opens: a profit of 200 at a rate of 10 makes 2000, and later changes in
  // profit do not alter it.
  m_reward = profit * ConfigHelper::getConfigIntValue(eConfig::AdRewardGoldRate);
  CoroutineHelper::stopCoroutine(this, m_coLimitTime);
  CoroutineHelper::startCoroutine(this, m_coLimitTime, coLimitTime());
}

engine::Routine AdGoldRewardSystem::coLimitTime() {
  FieldEvents::raise<SetActiveAdGoldRewardIconEventArgs>(eUIEvent::SetActiveAdGoldRewardIcon, true);
  float elapsed = 0.0f;
  const float limit = ConfigHelper::getConfigFloatValue(eConfig::AdRewardGoldLimitTime);
  while (elapsed < limit) {
    elapsed += engine::Time::deltaTime();
    // The last frame can overshoot: with a limit of 30, an elapsed time of 30.01 would leave
    // -0.01, which is held at 0.
    m_remainTime = std::max(limit - elapsed, 0.0f);
    co_await engine::nextFrame();
  }
  m_isReady = false;
  m_reward = 0;
  // This routine ends here by itself: its handle is let go before the next wait starts, so
  // starting that wait does not stop the routine that asks for it.
  m_coLimitTime.reset();
  startSchedule(ConfigHelper::getConfigFloatValue(eConfig::AdRewardGoldTime));
}

void AdGoldRewardSystem::Dispose(bool disposing) {
  if (disposing) {
    CoroutineHelper::stopCoroutine(this, m_coLimitTime);
    CoroutineHelper::stopCoroutine(this, m_coSchedule);
    m_isReady = false;
  }
  DisposableBehaviour::Dispose(disposing);
}
