/*
 * Registers the game's records and moves the whole set to and from one encrypted cloud blob.
 * Writing goes from the records in memory to JSON and then to cipher text; reading runs the same
 * path backwards into a separate set, which is checked entry by entry before the live records are
 * touched. The class map filled at registration is what those checks compare against, so
 * initialize has to run before any blob is read.
 */
#include "game/data/records/GameDatabaseManager.h"

#include <exception>
#include <typeinfo>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "framework/core/codec/AES.h"
#include "game/data/records/player/AdsTimerDB.h"
#include "game/data/records/player/AttendanceDB.h"
#include "game/data/records/field/BoosterDB.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/field/DecoDB.h"
#include "game/data/records/field/DeliveryDB.h"
#include "game/data/records/field/DockDB.h"
#include "game/data/records/field/FishingSpotDB.h"
#include "game/data/records/player/GoodsDB.h"
#include "game/data/records/player/LinearQuestDB.h"
#include "game/data/records/player/ManagerDB.h"
#include "game/data/records/player/OfflineRewardDB.h"
#include "game/data/records/player/PrestigeDB.h"
#include "game/data/records/field/ProfitBoostDB.h"
#include "game/data/records/player/SettingDB.h"
#include "game/data/records/field/StallDB.h"
#include "game/data/records/player/TutorialDB.h"
#include "game/data/records/player/UserDB.h"

using Tamlib::Database::Database;

namespace {
// Through the reference, typeid gives the class of the object itself and not the base, which is
// what the check in readCloudData compares.
std::type_index classOf(const Database& record) { return std::type_index(typeid(record)); }
}  // namespace

// Enters a record class in three places under one call: the JSON type list under className, the
// base manager and the class map under the eDB name. className is the text that "$type" is matched
// against, so changing one cuts off the blobs already written with it.
template <class Record>
void GameDatabaseManager::registerRecord(eDB key, std::string_view className) {
  std::string name(engine::enumName(key));
  // "$type" of the cloud copy resolves only through this closed list.
  engine::json::TypeRegistry<Database>::instance().add<Record>(className);
  addDBInfo<Record>(name);
  m_recordTypes.add(name, std::type_index(typeid(Record)));
}

void GameDatabaseManager::initialize(eMode newMode, std::string cryptKey, std::string cryptIV) {
  DatabaseManager::initialize(newMode, std::move(cryptKey), std::move(cryptIV));
  addDBEnumNames();
  registerRecord<UserDB>(eDB::User, "UserDB");
  registerRecord<SettingDB>(eDB::Setting, "SettingDB");
  registerRecord<CorePlayDB>(eDB::CorePlay, "CorePlayDB");
  registerRecord<ManagerDB>(eDB::Manager, "ManagerDB");
  registerRecord<DockDB>(eDB::Dock, "DockDB");
  registerRecord<StallDB>(eDB::Stall, "StallDB");
  registerRecord<FishingSpotDB>(eDB::FishingSpot, "FishingSpotDB");
  registerRecord<DeliveryDB>(eDB::Delivery, "DeliveryDB");
  registerRecord<DecoDB>(eDB::Deco, "DecoDB");
  registerRecord<PrestigeDB>(eDB::Prestige, "PrestigeDB");
  registerRecord<ProfitBoostDB>(eDB::ProfitBoost, "ProfitBoostDB");
  registerRecord<AdsTimerDB>(eDB::AdsTimer, "AdsTimerDB");
  registerRecord<AttendanceDB>(eDB::Attendance, "AttendanceDB");
  registerRecord<OfflineRewardDB>(eDB::OfflineReward, "OfflineRewardDB");
  registerRecord<LinearQuestDB>(eDB::LinearQuest, "LinearQuestDB");
  registerRecord<TutorialDB>(eDB::Tutorial, "TutorialDB");
  registerRecord<BoosterDB>(eDB::Booster, "BoosterDB");
  registerRecord<GoodsDB>(eDB::Goods, "GoodsDB");
}

void GameDatabaseManager::addDBEnumNames() {
  // The eDB{} argument only selects the overload; its value plays no part.
  for (const auto& entry : enumEntries(eDB{})) m_dbNames.add(entry.value, std::string(entry.name));
}

std::optional<std::string> GameDatabaseManager::getDBName(eDB key) const {
  const std::string* name = m_dbNames.find(key);
  if (!name) return std::nullopt;
  return *name;
}

// One stored record is enough for false. Before initialize the name map is empty, so the answer
// would be true whatever is stored.
bool GameDatabaseManager::isFilesEmpty() const {
  for (const auto& [key, name] : m_dbNames) {
    if (hasFile(name)) return false;
  }
  return true;
}

std::optional<std::vector<std::uint8_t>> GameDatabaseManager::getCloudData() const {
  // This pass must come before the write, because CloudData::write dereferences every record. A
  // partial copy is refused as a whole, since setCloudData would fill the missing names with fresh
  // records.
  for (const auto& [name, record] : databases()) {
    if (!record) {
      engine::Log::error("The cloud copy is not made: record " + name + " is not loaded");
      return std::nullopt;
    }
  }
  std::optional<std::string> cipher;
  try {
    // The IV goes before the key here, the reverse of initialize's parameters, and readCloudData
    // has to pass them in the same order.
    cipher = Tamlib::AES::tryEncode(engine::json::dump(CloudData::write(databases())), m_cryptIV, m_cryptKey);
  } catch (const std::exception& error) {
    engine::Log::error("The cloud copy cannot be written");
    engine::Log::exception(error);
    return std::nullopt;
  }
  if (!cipher) {
    engine::Log::error("The cloud copy cannot be encrypted");
    return std::nullopt;
  }
  return std::vector<std::uint8_t>(cipher->begin(), cipher->end());
}

std::optional<CloudData::Records> GameDatabaseManager::readCloudData(std::span<const std::uint8_t> bytes) const {
  // Bytes become characters one for one, the mirror of the copy that ends getCloudData.
  std::string text(bytes.begin(), bytes.end());
  std::optional<std::string> json = Tamlib::AES::tryDecode(text, m_cryptIV, m_cryptKey);
  // An empty text counts as a failed decryption, so it never reaches the parser.
  if (!json || json->empty()) {
    engine::Log::error("The cloud copy cannot be decrypted; no record is changed");
    return std::nullopt;
  }
  CloudData cloud;
  try {
    engine::json::read(engine::json::parse(*json), cloud, engine::json::KeyMode::Lenient);
  } catch (const std::exception& error) {
    engine::Log::error("The cloud copy cannot be read; no record is changed");
    engine::Log::exception(error);
    return std::nullopt;
  }
  // Names the blob lacks are not an error here; setCloudData creates those records anew.
  for (const auto& [name, record] : cloud.datas) {
    const std::type_index* registered = m_recordTypes.find(name);
    if (!registered) {
      engine::Log::error("The cloud copy holds an unknown record " + name + "; no record is changed");
      return std::nullopt;
    }
    // The null test must stay first, as classOf dereferences the record. The type list accepts any
    // registered class under any name, so a StallDB stored under the dock's name parses well and
    // is stopped only here.
    if (!record || classOf(*record) != *registered) {
      engine::Log::error("The cloud copy holds no record of its class under " + name + "; no record is changed");
      return std::nullopt;
    }
  }
  // The move is spelled out because a member of a local is not moved on return by itself, and the
  // unique_ptr entries cannot be copied.
  return std::move(cloud.datas);
}

bool GameDatabaseManager::setCloudData(std::span<const std::uint8_t> bytes) {
  std::optional<CloudData::Records> records = readCloudData(bytes);
  if (!records) return false;
  // The names are copied out first, so the loop does not walk the record map while its entries are
  // being replaced.
  std::vector<std::string> names = databases().keys();
  try {
    for (const std::string& name : names) {
      // With 18 registered names and a blob of 17, 17 records are moved in and the last one is
      // created fresh.
      if (std::unique_ptr<Database>* record = records->find(name)) {
        initializeDB(name, std::move(*record), false);
      } else {
        createDB(name);
      }
    }
  } catch (const std::exception& error) {
    // Only a fault of the code or the tables gets here; the saved files are untouched.
    engine::Log::error("The cloud copy could not be put in place; the records are read again from their files");
    engine::Log::exception(error);
    // The loop may have replaced some records already, so all are read again to avoid a mix of old
    // and new.
    loadAll();
    return false;
  }
  // This waits until the loop has ended, so a done step that looks at another record finds the new
  // one.
  excuteDoneActions();
  // The copy in memory is the player's now; a record that did not reach its file would come
  // back from the old one at the next start, so the caller must hear of it.
  Tamlib::Database::SaveAllResult saved = saveAll();
  if (!saved.allSaved()) {
    engine::Log::error("The cloud copy is in place, but these records were not saved: " + saved.names());
    // Unlike the earlier failures, this false leaves the new records in memory.
    return false;
  }
  return true;
}
