/*
 * Drives the game's rules over whatever the records currently hold, discarding the answers. The
 * upgrades come first and change the records; the queries, the timers and the cloud copy then run
 * over the changed state. A record that is not there is skipped.
 */
#include "fuzz/support/RecordRules.h"

#include <initializer_list>

#include "game/data/kinds/eDecoAbility.h"
#include "game/data/kinds/eFieldContent.h"
#include "game/data/kinds/eManagerAbility.h"
#include "game/data/kinds/eUpgrade.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/DecoDB.h"
#include "game/data/records/field/DeliveryDB.h"
#include "game/data/records/field/DockDB.h"
#include "game/data/records/field/FishingSpotDB.h"
#include "game/data/records/field/StallDB.h"
#include "game/data/records/player/OfflineRewardDB.h"
#include "game/data/rules/QuestHelper.h"
#include "game/data/rules/UpgradeHelper.h"
#include "game/data/timers/GameScheduleManager.h"

namespace {

// Tries one upgrade step of each given kind on every content id the record holds.
template <class Db>
void upgradeEach(eDB key, eFieldContent content, std::initializer_list<eUpgrade> kinds) {
  Db* db = DBHelper::getDB<Db>(key);
  if (!db) return;
  // Takes a copy of the ids, so that an upgrade which changes the record cannot disturb the loop.
  std::vector<int> ids = db->datas().keys();
  for (int id : ids) {
    for (eUpgrade kind : kinds) {
      (void)UpgradeHelper::isMaxLevel(kind, content, id);
      // Asks canUpgrade first, and spends at most one step per kind and id in a run.
      if (UpgradeHelper::canUpgrade(kind, content, id)) UpgradeHelper::upgrade(kind, content, id);
    }
  }
}

}  // namespace

// Each call pairs a record with its content and the upgrade kinds tried on it; the three must
// belong together.
void RecordRules::run() {
  upgradeEach<StallDB>(eDB::Stall, eFieldContent::Stall, {eUpgrade::StallProduct, eUpgrade::StallProcess});
  upgradeEach<DeliveryDB>(eDB::Delivery, eFieldContent::Delivery,
                          {eUpgrade::TransporterTransport, eUpgrade::TransporterMove, eUpgrade::TransportertProcess});
  upgradeEach<FishingSpotDB>(eDB::FishingSpot, eFieldContent::FishingSpot,
                             {eUpgrade::ShipTransport, eUpgrade::ShipMove, eUpgrade::ShipProcess, eUpgrade::ShipHire});
  upgradeEach<DecoDB>(eDB::Deco, eFieldContent::Deco, {eUpgrade::DecoAmount});
  (void)UpgradeHelper::getQuickUpgradableData();
  (void)QuestHelper::getCurrentQuestData();
  if (StallDB* stalls = DBHelper::getDB<StallDB>(eDB::Stall)) {
    (void)stalls->getCustomerCount();
    // These calls only query the record, so the loop walks it directly, without the copy of ids
    // that upgradeEach needs.
    for (const auto& [id, stall] : stalls->datas()) (void)stalls->getAbility(eManagerAbility::StallSellTimeDown, id);
  }
  if (DecoDB* decos = DBHelper::getDB<DecoDB>(eDB::Deco)) (void)decos->getTotalAbility(eDecoAbility::ShipSpeedUp, 1);
  if (DockDB* docks = DBHelper::getDB<DockDB>(eDB::Dock)) {
    for (const auto& [id, dock] : docks->datas()) (void)dock->getTotalAmount();
  }
  if (OfflineRewardDB* offline = DBHelper::getDB<OfflineRewardDB>(eDB::OfflineReward)) (void)offline->canReward();
  // Runs after the upgrades, so timers are updated against the records they left behind.
  GameScheduleManager::instance()->update();
  (void)GameDatabaseManager::instance()->getCloudData();
}
