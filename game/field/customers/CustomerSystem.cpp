#include "game/field/customers/CustomerSystem.h"

#include "engine/base/FailIf.h"
#include "framework/core/state/CoroutineHelper.h"
#include "game/data/kinds/eBooster.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/BoosterDB.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/field/StallDB.h"
#include "game/data/tables/BoosterTable.h"
#include "game/data/tables/GameTableManager.h"

using Tamlib::CoroutineHelper;

namespace {

// The Car booster of the field played; null when the records hold none.
const BoosterData* carBooster() {
  const CorePlayDB* play = DBHelper::get<CorePlayDB>();
  const BoosterDB* boosters = DBHelper::get<BoosterDB>();
  return play && boosters ? boosters->get(play->playFieldId, eBooster::Car) : nullptr;
}

// The stalls' traffic: a limit of 10 and the activated stalls' customers per minute.
CustomerSpawner::TrafficConfig stallTraffic() {
  const StallDB* stalls = DBHelper::get<StallDB>();
  return {eTrafficType::Custom, 10, stalls ? stalls->getCustomerCount() : 2};
}

}  // namespace

void CustomerSystem::initialize() {
  if (CustomerSpawner* spawner = m_mainSpawner.get()) spawner->initialize();
  for (const engine::Ref<CustomerSpawner>& sub : m_subSpawners) {
    if (sub) sub->initialize();
  }
}

void CustomerSystem::setMainTraffic(CustomerSpawner::TrafficConfig config) {
  const BoosterData* booster = carBooster();
  if (booster && !booster->isScheduleDone()) return;
  if (CustomerSpawner* spawner = m_mainSpawner.get()) spawner->setTraffic(config);
}

void CustomerSystem::setMainTraffic(eTrafficType traffic) { setMainTraffic(CustomerSpawner::TrafficConfig(traffic)); }

void CustomerSystem::setSubTraffics(eTrafficType traffic) {
  for (const engine::Ref<CustomerSpawner>& sub : m_subSpawners) {
    if (sub) sub->setTraffic(CustomerSpawner::TrafficConfig(traffic));
  }
}

void CustomerSystem::startMainSpawnerTrafficBoost() {
  // One booster routine at a time: a second start begins it anew.
  CoroutineHelper::stopCoroutine(this, m_coBooster);
  CoroutineHelper::startCoroutine(this, m_coBooster, coBoosterUpdate());
}

engine::Routine CustomerSystem::coBoosterUpdate() {
  const BoosterData* booster = carBooster();
  if (!booster) {
    engine::reportFailureOnce("Record Booster has no Car booster of the field played");
    co_return;
  }
  if (CustomerSpawner* spawner = m_mainSpawner.get()) {
    // A missing row is logged by the table manager; the boost then brings no car.
    const auto* row = GameTableManager::instance()->getRow<BoosterRow>(eTable::Booster, booster->boosterId);
    spawner->setTraffic({eTrafficType::Custom, 20, row ? static_cast<int>(row->typeByArg()) : 0});
  }
  // The record is looked up again every frame: nothing is held across a wait.
  while (true) {
    const BoosterData* running = carBooster();
    if (!running || running->isScheduleDone()) break;
    co_await engine::nextFrame();
  }
  setMainTraffic(stallTraffic());
}

void CustomerSystem::Dispose(bool disposing) {
  if (disposing) {
    if (CustomerSpawner* spawner = m_mainSpawner.get()) spawner->Dispose();
    for (const engine::Ref<CustomerSpawner>& sub : m_subSpawners) {
      if (sub) sub->Dispose();
    }
    CoroutineHelper::stopCoroutine(this, m_coBooster);
  }
  DisposableBehaviour::Dispose(disposing);
}
