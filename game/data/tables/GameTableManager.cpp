/*
 * Loads the game's design tables in two stages and answers lookups of resource paths and config
 * values from them. The text tables are read synchronously by loadStringTable; the rest go through
 * initialize, which leads by way of the base class to load, then to the coLoad routine, and ends
 * in finishAsyncLoad. Both stages take their asset paths from one catalogue built out of the
 * eTable enum, and both fetch the decryption pair from the settings just before each table is
 * read. Load problems are logged rather than stopping the asynchronous stage, so the lookups at
 * the end fall back to empty or zero values.
 */
#include "game/data/tables/GameTableManager.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/runtime/Routine.h"
#include "framework/core/helpers/FileHelper.h"
#include "game/data/settings/AESSettings.h"
#include "game/data/settings/GameSettings.h"
#include "game/data/tables/AppLanguage.h"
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

namespace {

// The design tables' key pair. A missing settings asset is logged and the tables are read as
// plain text, so start-up goes on (encrypted tables then fail to parse, each logged).
AESSettings::Crypto tableCrypto() {
  // The pair is fetched anew for each table and not cached here, so a missing asset is logged once
  // per table loaded. Only std::exception is turned into an empty pair; anything else thrown
  // reaches the caller.
  try {
    return AESSettings::instance()->table();
  } catch (const std::exception& error) {
    engine::Log::error(std::string("Design tables: no table key pair: ") + error.what());
    return {};
  }
}

// "207 (MinOfflineRewardTime)", or the number alone for an id without a name.
std::string configKey(eConfig id) {
  std::string number = std::to_string(static_cast<int>(id));
  std::string_view name = engine::enumName(id);
  return name.empty() ? number : number + " (" + std::string(name) + ")";
}

}  // namespace

// Built by the lambda on the first call and kept for the life of the program, so references into
// it stay valid. Because it follows the enum, a new eTable value gets its path by itself, for
// example DecoLevels gives "Table/DecoLevelsTable". It still needs its own load step, or
// finishAsyncLoad reports it as not loaded.
const std::vector<GameTableManager::CatalogueEntry>& GameTableManager::catalogue() {
  static const std::vector<CatalogueEntry> entries = [] {
    std::vector<CatalogueEntry> list;
    for (const auto& entry : enumEntries(eTable{})) {
      list.push_back({entry.value, "Table/" + std::string(entry.name) + "Table"});
    }
    return list;
  }();
  return entries;
}

// Scans the catalogue in order. A key outside the enum yields a static empty string, so the
// returned reference is valid in that case too.
const std::string& GameTableManager::assetPath(eTable key) {
  for (const CatalogueEntry& entry : catalogue()) {
    if (entry.key == key) return entry.path;
  }
  static const std::string none;
  return none;
}

// Asks for the table as its ITable base, so the answer doesn't depend on the row type. True means
// only that the key is present: a table whose text did not load can still be registered, which is
// why finishAsyncLoad tests that separately.
bool GameTableManager::isRegistered(eTable key) const {
  try {
    getTable<Tamlib::ITable>(key);
    return true;
  } catch (const Tamlib::TableKeyNotFound&) {
    return false;
  }
}

// Defined here and not in the header, so it can be instantiated only in this source file. Note
// that the base call takes the iv before the key.
template <class T>
void GameTableManager::load(eTable key, std::string_view filename) {
  AESSettings::Crypto crypto = tableCrypto();
  TableManager::load<T>(static_cast<int>(key), filename, crypto.iv, crypto.key);
}

template <class T>
std::shared_ptr<engine::ResourceRequest> GameTableManager::loadAsync(eTable key, std::string_view filename) {
  AESSettings::Crypto crypto = tableCrypto();
  return TableManager::loadAsync<T>(static_cast<int>(key), filename, crypto.iv, crypto.key);
}

void GameTableManager::loadStringTable() {
  load<StringTable>(eTable::String, assetPath(eTable::String));
  load<LanguageTable>(eTable::Language, assetPath(eTable::Language));
  // Reached only when both loads returned without throwing. It is set before the language is
  // chosen, so code run by that choice already sees the string tables as loaded.
  m_isStringLoaded = true;
  chooseAppLanguage(GameSettings::instance()->app(), *this);
}

std::vector<std::shared_ptr<engine::ResourceRequest>> GameTableManager::startAsyncLoads() {
  // The fixed order of the asynchronous load; the done rule looks at the last request only.
  static const AsyncStep steps[] = {
      {eTable::Config, &GameTableManager::loadAsync<ConfigTable>},
      {eTable::Field, &GameTableManager::loadAsync<FieldTable>},
      {eTable::Dock, &GameTableManager::loadAsync<DockTable>},
      {eTable::Delivery, &GameTableManager::loadAsync<DeliveryTable>},
      {eTable::DeliveryLevels, &GameTableManager::loadAsync<DeliveryLevelsTable>},
      {eTable::DeliveryUpgrade, &GameTableManager::loadAsync<DeliveryUpgradeTable>},
      {eTable::Stall, &GameTableManager::loadAsync<StallTable>},
      {eTable::StallLevels, &GameTableManager::loadAsync<StallLevelsTable>},
      {eTable::StallUpgrade, &GameTableManager::loadAsync<StallUpgradeTable>},
      {eTable::FishingSpot, &GameTableManager::loadAsync<FishingSpotTable>},
      {eTable::FishingSpotLevels, &GameTableManager::loadAsync<FishingSpotLevelsTable>},
      {eTable::FishingSpotUpgrade, &GameTableManager::loadAsync<FishingSpotUpgradeTable>},
      {eTable::Deco, &GameTableManager::loadAsync<DecoTable>},
      {eTable::DecoAbility, &GameTableManager::loadAsync<DecoAbilityTable>},
      {eTable::Manager, &GameTableManager::loadAsync<ManagerTable>},
      {eTable::ManagerAbility, &GameTableManager::loadAsync<ManagerAbilityTable>},
      {eTable::ManagerBox, &GameTableManager::loadAsync<ManagerBoxTable>},
      {eTable::Prestige, &GameTableManager::loadAsync<PrestigeTable>},
      {eTable::Shop, &GameTableManager::loadAsync<ShopTable>},
      {eTable::Goods, &GameTableManager::loadAsync<GoodsTable>},
      {eTable::Reward, &GameTableManager::loadAsync<RewardTable>},
      {eTable::RewardPackage, &GameTableManager::loadAsync<RewardPackageTable>},
      {eTable::Resource, &GameTableManager::loadAsync<ResourceTable>},
      {eTable::AdsId, &GameTableManager::loadAsync<AdsIdTable>},
      {eTable::AdsSystem, &GameTableManager::loadAsync<AdsSystemTable>},
      {eTable::ObjectPool, &GameTableManager::loadAsync<ObjectPoolTable>},
      {eTable::CutScene, &GameTableManager::loadAsync<CutSceneTable>},
      {eTable::Attendance, &GameTableManager::loadAsync<AttendanceTable>},
      {eTable::Fish, &GameTableManager::loadAsync<FishTable>},
      {eTable::QuestType, &GameTableManager::loadAsync<QuestTypeTable>},
      {eTable::LinearQuest, &GameTableManager::loadAsync<LinearQuestTable>},
      {eTable::DecoLevels, &GameTableManager::loadAsync<DecoLevelsTable>},
      {eTable::Tutorial, &GameTableManager::loadAsync<TutorialTable>},
      {eTable::Booster, &GameTableManager::loadAsync<BoosterTable>},
  };
  std::vector<std::shared_ptr<engine::ResourceRequest>> requests;
  requests.reserve(std::size(steps));
  // Calls the loader instance of the step's table type through its member pointer. Requests are
  // stored in step order, so the last element belongs to the last step, which coLoad relies on.
  for (const AsyncStep& step : steps) requests.push_back((this->*step.loader)(step.key, assetPath(step.key)));
  return requests;
}

void GameTableManager::initialize(engine::MonoBehaviour& routineHost, LoadingCallback loadingCallback,
                                  LoadDoneCallback loadDoneCallback) {
  // Must be set before the base initialize runs, because that starts the load and load() refuses
  // to go on without a host.
  m_routineHost = &routineHost;
  TableManager::initialize(std::move(loadingCallback), std::move(loadDoneCallback));
}

void GameTableManager::load() {
  if (!m_routineHost) {
    engine::Log::error("Design tables: no routine host to load the tables on");
    return;
  }
  engine::startCoroutine(*m_routineHost, coLoad());
}

engine::Routine GameTableManager::coLoad() {
  // The vector lives in the coroutine's frame, which keeps the shared requests alive across the
  // frames spent waiting.
  std::vector<std::shared_ptr<engine::ResourceRequest>> requests = startAsyncLoads();
  // Requests complete in issue order, each after its parse and registration, so the last
  // one being done means every table is in.
  while (!requests.empty() && !requests.back()->isDone()) co_await engine::nextFrame();
  finishAsyncLoad();
}

// Checks the whole catalogue, including String and Language, so those are reported here if
// loadStringTable did not run earlier. Nothing found stops the load from being marked as finished.
void GameTableManager::finishAsyncLoad() {
  for (const CatalogueEntry& entry : catalogue()) {
    std::string table = "Table " + engine::enumToString(entry.key) + " (" + entry.path + ")";
    // Comes first because getTable throws for an unregistered key.
    if (!isRegistered(entry.key)) {
      engine::Log::error(table + " is not loaded");
      continue;
    }
    const Tamlib::ITable* loaded = getTable<Tamlib::ITable>(entry.key);
    // Tested before the row count, so that a table left empty by a failed load gets the specific
    // message and not the one about having no rows.
    if (loaded->isLoadFailed()) {
      engine::Log::error(table + " is left empty: its text did not load");
    } else if (loaded->rowCount() == 0) {
      engine::Log::error(table + " has no rows");
    }
  }
  m_isLoaded = true;
  // The qualified name calls the base version. A plain load() would reach the override and start
  // the whole asynchronous load again. The flag is set beforehand, so code run from here sees
  // isLoaded() as true.
  TableManager::load();
}

std::string GameTableManager::getResourceFullPath(int resourceId) const {
  return getRowOrEmpty<ResourceRow>(eTable::Resource, resourceId).fullPath();
}

std::string GameTableManager::getResourceFileName(int resourceId) const {
  return getRowOrEmpty<ResourceRow>(eTable::Resource, resourceId).fileName();
}

namespace {

// The Config row of that id, or null (logged once, naming the id) when the table or the row
// is missing.
const ConfigRow* configRow(const GameTableManager& tables, eConfig id) {
  // Checking registration first turns a missing table into null instead of an exception, so both
  // kinds of miss end in the same report below.
  const ConfigTable* table =
      tables.isRegistered(eTable::Config) ? tables.getTable<ConfigTable>(eTable::Config) : nullptr;
  // Asks the table directly and not the manager's getRow, which would report the miss under the
  // bare number as well.
  const ConfigRow* row = table ? table->getRow<ConfigRow>(static_cast<int>(id)) : nullptr;
  if (!row) MissingRowLog::report(eTable::Config, configKey(id));
  return row;
}

}  // namespace

std::string GameTableManager::getConfigStringValue(eConfig id) const {
  const ConfigRow* row = configRow(*this, id);
  return row ? row->value() : std::string();
}

// A missing row and a stored 0 look the same to the caller; only the log tells them apart.
int GameTableManager::getConfigIntValue(eConfig id) const {
  const ConfigRow* row = configRow(*this, id);
  return row ? row->intValue() : 0;
}

float GameTableManager::getConfigFloatValue(eConfig id) const {
  const ConfigRow* row = configRow(*this, id);
  return row ? row->floatVlaue() : 0.0f;
}
