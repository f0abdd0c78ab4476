/*
 * Fills the shared table manager from the fixture folder and drives the engine frame by frame.
 * Loading first points the assets root at the fixtures, then goes through the table keys one by
 * one and skips those that are registered, so it can be called again at no harm to tables already
 * in use. The frame function pairs a step of the runtime with at most one asset request completed
 * by hand, which lets waiting loops make progress. Both work on process-wide state, and the assets
 * root is not put back here.
 */
#include "tests/game/data/FixtureTables.h"

#include "engine/assets/Resources.h"
#include "engine/runtime/Runtime.h"
#include "game/data/tables/AdsIdTable.h"
#include "game/data/tables/AdsSystemTable.h"
#include "game/data/tables/AttendanceTable.h"
#include "game/data/tables/BoosterTable.h"
#include "game/data/tables/ConfigTable.h"
#include "game/data/tables/CutSceneTable.h"
#include "game/data/tables/DecoAbilityTable.h"
#include "game/data/tables/DecoLevelsTable.h"
#include "game/data/tables/DecoTable.h"
#include "game/data/tables/DeliveryLevelsTable.h"
#include "game/data/tables/DeliveryTable.h"
#include "game/data/tables/DeliveryUpgradeTable.h"
#include "game/data/tables/DockTable.h"
#include "game/data/tables/FieldTable.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/FishingSpotLevelsTable.h"
#include "game/data/tables/FishingSpotTable.h"
#include "game/data/tables/FishingSpotUpgradeTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/GoodsTable.h"
#include "game/data/tables/LanguageTable.h"
#include "game/data/tables/LinearQuestTable.h"
#include "game/data/tables/ManagerAbilityTable.h"
#include "game/data/tables/ManagerBoxTable.h"
#include "game/data/tables/ManagerTable.h"
#include "game/data/tables/ObjectPoolTable.h"
#include "game/data/tables/PrestigeTable.h"
#include "game/data/tables/QuestTypeTable.h"
#include "game/data/tables/ResourceTable.h"
#include "game/data/tables/RewardPackageTable.h"
#include "game/data/tables/RewardTable.h"
#include "game/data/tables/ShopTable.h"
#include "game/data/tables/StallLevelsTable.h"
#include "game/data/tables/StallTable.h"
#include "game/data/tables/StallUpgradeTable.h"
#include "game/data/tables/StringTable.h"
#include "game/data/tables/TutorialTable.h"
#include "tests/support/TempDir.h"

namespace fixture_tables {

namespace {

// Other tests of this program may have registered some tables already; those stay.
template <class Table>
void loadIfMissing(eTable key) {
  // Registered tables are left as they are, even when they were read from another assets root, so
  // whichever suite loads a table first decides its content for the rest of the process.
  GameTableManager& tables = *GameTableManager::instance();
  if (tables.isRegistered(key)) return;
  // The cast selects the load template of the TableManager base class, which takes the key as a
  // plain int; the path comes from the same key, so key and asset cannot drift apart.
  static_cast<Tamlib::TableManager<GameTableManager>&>(tables).load<Table>(static_cast<int>(key),
                                                                           GameTableManager::assetPath(key), "", "");
}

}  // namespace

void loadFixtureTables() {
  // Has to come before the loads below, which find their assets under this root.
  engine::Resources::setAssetsRoot(testing_support::fixturesDir());
  GameTableManager& tables = *GameTableManager::instance();
  // The joint load runs only when neither table is registered. If just one of them is, the two
  // loadIfMissing calls for String and Language below add the other and keep the first.
  if (!tables.isRegistered(eTable::String) && !tables.isRegistered(eTable::Language)) tables.loadStringTable();
  loadIfMissing<ConfigTable>(eTable::Config);
  loadIfMissing<StringTable>(eTable::String);
  loadIfMissing<LanguageTable>(eTable::Language);
  loadIfMissing<FieldTable>(eTable::Field);
  loadIfMissing<DockTable>(eTable::Dock);
  loadIfMissing<DeliveryTable>(eTable::Delivery);
  loadIfMissing<DeliveryLevelsTable>(eTable::DeliveryLevels);
  loadIfMissing<DeliveryUpgradeTable>(eTable::DeliveryUpgrade);
  loadIfMissing<StallTable>(eTable::Stall);
  loadIfMissing<StallLevelsTable>(eTable::StallLevels);
  loadIfMissing<StallUpgradeTable>(eTable::StallUpgrade);
  loadIfMissing<FishingSpotTable>(eTable::FishingSpot);
  loadIfMissing<FishingSpotLevelsTable>(eTable::FishingSpotLevels);
  loadIfMissing<FishingSpotUpgradeTable>(eTable::FishingSpotUpgrade);
  loadIfMissing<DecoTable>(eTable::Deco);
  loadIfMissing<DecoAbilityTable>(eTable::DecoAbility);
  loadIfMissing<DecoLevelsTable>(eTable::DecoLevels);
  loadIfMissing<ManagerTable>(eTable::Manager);
  loadIfMissing<ManagerAbilityTable>(eTable::ManagerAbility);
  loadIfMissing<ManagerBoxTable>(eTable::ManagerBox);
  loadIfMissing<PrestigeTable>(eTable::Prestige);
  loadIfMissing<ShopTable>(eTable::Shop);
  loadIfMissing<GoodsTable>(eTable::Goods);
  loadIfMissing<RewardTable>(eTable::Reward);
  loadIfMissing<RewardPackageTable>(eTable::RewardPackage);
  loadIfMissing<ResourceTable>(eTable::Resource);
  loadIfMissing<AdsSystemTable>(eTable::AdsSystem);
  loadIfMissing<AdsIdTable>(eTable::AdsId);
  loadIfMissing<ObjectPoolTable>(eTable::ObjectPool);
  loadIfMissing<CutSceneTable>(eTable::CutScene);
  loadIfMissing<AttendanceTable>(eTable::Attendance);
  loadIfMissing<FishTable>(eTable::Fish);
  loadIfMissing<QuestTypeTable>(eTable::QuestType);
  loadIfMissing<LinearQuestTable>(eTable::LinearQuest);
  loadIfMissing<TutorialTable>(eTable::Tutorial);
  loadIfMissing<BoosterTable>(eTable::Booster);
}

// The pending count is taken before the step, because the comparison afterwards is what shows
// whether the step completed a request.
void runFrame() {
  // One asset request completes per frame; when the frame loop does not complete one itself,
  // this does it in its place.
  std::size_t pending = engine::Resources::pendingRequestCount();
  // A step of 1/32 s is exact in binary floating point, so frame times add up without rounding: 32
  // frames make exactly one second.
  engine::Runtime::step(1.0f / 32.0f);
  // With 2 requests pending before the step and 2 after it, one is completed here; with 2 before
  // and 1 after, the frame loop did the work and nothing is added. With none pending before the
  // step, requests started during it wait for a later frame.
  if (pending > 0 && engine::Resources::pendingRequestCount() == pending) engine::Resources::completeNextRequest();
}

}  // namespace fixture_tables
