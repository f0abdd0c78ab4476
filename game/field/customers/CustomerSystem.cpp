#include "game/field/customers/CustomerSystem.h"

#include "game/data/kinds/eBooster.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/BoosterDB.h"
#include "game/data/records/field/CorePlayDB.h"

void CustomerSystem::initialize() {}

void CustomerSystem::setMainTraffic(CustomerSpawner::TrafficConfig config) {
  const CorePlayDB* play = DBHelper::get<CorePlayDB>();
  const BoosterDB* boosters = DBHelper::get<BoosterDB>();
  const BoosterData* carBooster = play && boosters ? boosters->get(play->playFieldId, eBooster::Car) : nullptr;
  if (carBooster && !carBooster->isScheduleDone()) return;
  if (CustomerSpawner* spawner = m_mainSpawner.get()) spawner->setTraffic(config);
}

void CustomerSystem::setSubTraffics(eTrafficType traffic) { (void)traffic; }

void CustomerSystem::startMainSpawnerTrafficBoost() {}
