/*
 * Tests the record registry as a whole: names and lookups, first run, saving and reloading, and
 * the encrypted cloud copy. Most tests load the records, fill them with fillRecords(), take a
 * snapshot as JSON or file bytes, act, and compare with the snapshot. Save failures are provoked
 * by swapping in a faulty file system for a limited scope. The enumeration order ties the parts
 * together: it fixes the registered names, the file names and the order of records in the cloud
 * copy.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/Files.h"
#include "engine/base/Base64.h"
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
#include "game/data/settings/GameSettings.h"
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
#include "tests/engine/assets/FaultyFileSystem.h"
#include "tests/game/data/RecordsFixture.h"

namespace records_test {
namespace {

// A player some way into the game: every record holds something a fresh record does not.
void fillRecords() {
  // The lookups are dereferenced unchecked, so loadOrCreate() has to run before this function.
  auto& user = *DBHelper::getDB<UserDB>(eDB::User);
  user.setGem(123);
  user.setNoAds(true);
  user.setIsShoweddCartoon(true);
  auto& setting = *DBHelper::getDB<SettingDB>(eDB::Setting);
  setting.setActiveBgm(false);
  setting.setResolution(eResolution::Midium);
  setting.setLanguage(eLanguage::Kr);
  CorePlayData& play = *DBHelper::getDB<CorePlayDB>(eDB::CorePlay)->getPlayData();
  // A value beyond 64 bits, so a number type too small on the way to the file and back would show.
  // It is added to the starting gold of 100.
  play.increaseGold(*engine::parseBigInteger("987654321987654321987"));
  play.increaseHeart(42);
  play.lastStallId = 302;
  auto& managers = *DBHelper::getDB<ManagerDB>(eDB::Manager);
  managers.addManager(1002, 3);
  // Slot 1 of stall 301 gets the same manager below, so the manager's location and the stall's
  // slot agree.
  managers.getManager(1002)->slotLocation = SlotLocationData{eFieldContent::Stall, 1, 301};
  DBHelper::getDB<DockDB>(eDB::Dock)->get(1)->increaseAmount(2, 77);
  auto& stalls = *DBHelper::getDB<StallDB>(eDB::Stall);
  stalls.add(301);
  stalls.get(301)->activated = true;
  stalls.get(301)->increaseAmount(5);
  stalls.get(301)->slot.equip(1, 1002);
  stalls.add(302);
  stalls.get(302)->startBuildSchedule();
  // Stall 302 builds in 90 s and one reduction takes 30 s off, which leaves a running build with a
  // stored length of 60 s to carry through a save.
  stalls.get(302)->reduceBuildTime();
  auto& spots = *DBHelper::getDB<FishingSpotDB>(eDB::FishingSpot);
  spots.add(101);
  spots.get(101)->activated = true;
  DBHelper::getDB<DeliveryDB>(eDB::Delivery)->add(201);
  auto& decos = *DBHelper::getDB<DecoDB>(eDB::Deco);
  decos.add(401);
  decos.get(401)->activated = true;
  // Starts a 60 s wait; the cloud tests rely on it running out when the clock moves on by 61 s.
  decos.get(401)->startHeartSchedule();
  DBHelper::getDB<PrestigeDB>(eDB::Prestige)->add(2);
  DBHelper::getDB<AdsTimerDB>(eDB::AdsTimer)->getOrAdd(1)->startSchedule();
  DBHelper::getDB<AttendanceDB>(eDB::Attendance)->updateNextAttendance();
  auto& offline = *DBHelper::getDB<OfflineRewardDB>(eDB::OfflineReward);
  offline.lastOfflineTime = DBHelper::getDB<AttendanceDB>(eDB::Attendance)->nextAttendanceTime().addHours(-30);
  DBHelper::getDB<LinearQuestDB>(eDB::LinearQuest)->getData(1)->updateNextQuest();
  DBHelper::getDB<TutorialDB>(eDB::Tutorial)->completeGroup(1);
  DBHelper::getDB<BoosterDB>(eDB::Booster)->get(1)->startSchedule();
  DBHelper::getDB<GoodsDB>(eDB::Goods)->addGoods(1, 2);
}

using SaveRegistryTest = RecordsTest;

TEST_F(SaveRegistryTest, NamesFollowTheEnumerationAndFilesTheNames) {
  // Listed in enumeration order, since the loop below turns each index into an eDB value. Adding
  // or moving a kind means changing this list too.
  const char* names[] = {"User",     "Setting",       "CorePlay",    "Manager",  "Dock",        "Stall",
                         "FishingSpot", "Delivery",   "Deco",        "Prestige", "ProfitBoost", "AdsTimer",
                         "Attendance",  "OfflineReward", "LinearQuest", "Tutorial", "Booster",  "Goods"};
  std::vector<std::string> registered = manager().databases().keys();
  // Fatal on purpose: the loop indexes both lists and would read past the shorter one.
  ASSERT_EQ(registered.size(), std::size(names));
  for (std::size_t i = 0; i < std::size(names); ++i) {
    eDB key = static_cast<eDB>(i);
    EXPECT_EQ(manager().getDBName(key), names[i]);
    EXPECT_EQ(registered[i], names[i]);
    EXPECT_EQ(GameDatabaseManager::makePath(names[i]).filename(), std::string(names[i]) + "DB.sav");
  }
  // The 18 kinds have the values 0 to 17, so 18 is the first value outside. It gives no name and a
  // null record instead of a failure.
  EXPECT_EQ(manager().getDBName(static_cast<eDB>(18)), std::nullopt);
  EXPECT_EQ(DBHelper::getDB<UserDB>(static_cast<eDB>(18)), nullptr);
}

// Each record class names its own kind, so the typed lookup finds the same record.
template <class Record>
void expectTypedLookup() {
  SCOPED_TRACE(engine::enumToString(Record::key));
  // Checked apart from the comparison below, which would also hold if both lookups returned null.
  EXPECT_NE(DBHelper::get<Record>(), nullptr);
  EXPECT_EQ(DBHelper::get<Record>(), DBHelper::getDB<Record>(Record::key));
}

template <class... Records>
void expectTypedLookups() {
  (expectTypedLookup<Records>(), ...);
}

TEST_F(SaveRegistryTest, EveryRecordIsReachedByItsClass) {
  manager().loadOrCreate();
  expectTypedLookups<UserDB, SettingDB, CorePlayDB, ManagerDB, DockDB, StallDB, FishingSpotDB, DeliveryDB, DecoDB,
                     PrestigeDB, ProfitBoostDB, AdsTimerDB, AttendanceDB, OfflineRewardDB, LinearQuestDB, TutorialDB,
                     BoosterDB, GoodsDB>();
  // The last of the 18 kinds, counted from 0.
  EXPECT_EQ(static_cast<int>(GoodsDB::key), 17);
}

TEST_F(SaveRegistryTest, FirstRunCreatesEveryRecordAndWritesNothing) {
  EXPECT_TRUE(manager().isFilesEmpty());
  manager().loadOrCreate();
  // fileBytes() gives an empty string for a record without a file, so this shows that creating the
  // records left the disk alone.
  for (const auto& [name, bytes] : fileBytes()) EXPECT_EQ(bytes, "") << name;
  EXPECT_TRUE(manager().isFilesEmpty());

  auto& play = db<CorePlayDB>(eDB::CorePlay);
  // The values from here on come from the fixture's tables and the records' own starting state; a
  // change to either shows up here.
  EXPECT_EQ(play.playFieldId, 1);
  EXPECT_EQ(play.getPlayData()->gold(), 100);
  EXPECT_EQ(play.getPlayData()->curPrestigeId, 1);
  EXPECT_EQ(db<PrestigeDB>(eDB::Prestige).prestigeIds(), std::vector<int>{1});
  EXPECT_EQ(db<LinearQuestDB>(eDB::LinearQuest).getData(1)->questId, 1);
  EXPECT_NE(db<ProfitBoostDB>(eDB::ProfitBoost).get(1), nullptr);
  EXPECT_EQ(db<AttendanceDB>(eDB::Attendance).attendanceId(), 1);
  EXPECT_EQ(db<AttendanceDB>(eDB::Attendance).nextAttendanceTime(), now().date());
  // The dock starts with an entry for each fish kind of its row, not with an empty map.
  EXPECT_EQ(db<DockDB>(eDB::Dock).get(1)->fishAmounts().keys(), (std::vector<int>{1, 2}));
  EXPECT_EQ(db<BoosterDB>(eDB::Booster).datas().keys(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_TRUE(db<SettingDB>(eDB::Setting).activeBgm());

  db<UserDB>(eDB::User).setGem(1);  // the user record saves itself
  EXPECT_FALSE(manager().isFilesEmpty());
  EXPECT_TRUE(DBHelper::hasFile(eDB::User));
  // The goods record was not touched, so one record saving itself does not write the others.
  EXPECT_FALSE(DBHelper::hasFile(eDB::Goods));
}

TEST_F(SaveRegistryTest, AllRecordsComeBackFromTheirFiles) {
  manager().loadOrCreate();
  fillRecords();
  // Taken before saving, so the comparison after the restart covers both the way to the file and
  // the way back.
  std::map<std::string, std::string> before = recordJson();
  manager().saveAll();
  for (const auto& [name, bytes] : fileBytes()) {
    ASSERT_FALSE(bytes.empty()) << name;
    EXPECT_TRUE(engine::base64Decode(bytes).has_value()) << name << " holds only Base64 text";
  }

  // Replaces the records in memory, so what is compared next can only come from the files.
  restart().loadOrCreate();
  EXPECT_EQ(recordJson(), before);
  // The starting 100 plus the 987654321987654321987 added by fillRecords().
  EXPECT_EQ(db<CorePlayDB>(eDB::CorePlay).getPlayData()->gold(),
            *engine::parseBigInteger("987654321987654322087"));
  // The test clock did not move between save and load, so the shortened 60 s build still has time
  // left.
  EXPECT_FALSE(db<StallDB>(eDB::Stall).get(302)->isScheduleDone()) << "the running build goes on";
  EXPECT_FALSE(db<BoosterDB>(eDB::Booster).get(1)->isScheduleDone());
}

TEST_F(SaveRegistryTest, StoredJsonKeepsTheStoredNames) {
  manager().loadOrCreate();
  db<StallDB>(eDB::Stall).add(301);
  engine::json::Value stall = engine::json::write(db<StallDB>(eDB::Stall));
  std::string text = engine::json::dump(stall);
  // rfind() with position 0 matches at the start of the text or not at all, so this is a prefix
  // test. The spelling "proudctLevel" is part of the stored format: correcting it would cut off
  // existing saves from their value.
  EXPECT_EQ(text.rfind("{\"datas\":{\"301\":{\"stallId\":301,\"activated\":false,\"proudctLevel\":1,", 0), 0u) << text;
  // Unset times are written as null and not left out, and dbName comes last, after the entries.
  EXPECT_NE(text.find("\"buildStartTime\":null,\"coolTime\":null}},\"dbName\":\"Stall\"}"), std::string::npos) << text;
}

// --- saving every record at once ---

using SaveAllTest = RecordsTest;
using testing_support::FaultyFileSystem;
using SaveMiss = Tamlib::Database::SaveAllResult::eReason;

struct SaveStepCase {
  // Becomes the suffix of the test's name, where GoogleTest accepts letters and digits but no
  // spaces.
  const char* name;
  FaultyFileSystem::Fault fault;
};

// Joins the records fixture with a parameter, so each failing step runs as a test of its own on
// fresh records.
class SaveAllStep : public RecordsTest, public testing::WithParamInterface<SaveStepCase> {};

// One record's file failing at one step of the batch: that file keeps its old bytes, the 17
// others land, and the caller, the log and the record in memory all tell the same story.
TEST_P(SaveAllStep, OneRecordFailingLeavesItsOldFileAndTheOthersLand) {
  manager().loadOrCreate();
  fillRecords();
  // A first complete save gives the stall a good old file, the one that must survive the failing
  // save.
  ASSERT_TRUE(manager().saveAll().allSaved());
  const std::map<std::string, std::string> before = fileBytes();

  // Three records change after the good save. The stall's change must not reach its file, while
  // those of CorePlay and Dock must.
  db<StallDB>(eDB::Stall).get(301)->increaseAmount(1000);
  db<CorePlayDB>(eDB::CorePlay).getPlayData()->increaseGold(5);
  db<DockDB>(eDB::Dock).get(1)->increaseAmount(2, 3);
  const std::map<std::string, std::string> changed = recordJson();

  FaultyFileSystem faulty(GetParam().fault);
  // Limits the fault to the stall's file; left empty, it would hit every file.
  faulty.onlyPath = savePath(eDB::Stall).string();
  Tamlib::Database::SaveAllResult result;
  engine::LogCapture log;
  {
    // The fault is in force for this save alone. The checks below read, list and reload files and
    // need the real file system back.
    engine::ScopedFileSystem scope(faulty);
    result = manager().saveAll();
  }

  ASSERT_EQ(result.missed.size(), 1u) << result.names();
  EXPECT_EQ(result.missed[0].dbName, "Stall");
  // Failed means that the record was there but its file did not land, unlike NotLoaded, where
  // there was nothing to write.
  EXPECT_EQ(result.missed[0].reason, SaveMiss::Failed);
  EXPECT_FALSE(result.saved("Stall"));
  EXPECT_TRUE(result.saved("CorePlay"));
  EXPECT_TRUE(log.contains(engine::LogType::Error, savePath(eDB::Stall).string())) << log.text();
  EXPECT_TRUE(log.contains(engine::LogType::Error, "Record Stall was not saved")) << log.text();
  // One error comes from the file step and one from the record, so a single failure is neither
  // hidden nor reported for the other 17.
  EXPECT_EQ(log.count(engine::LogType::Error), 2u) << "the failed step and the record: " << log.text();

  engine::Files::finishRemovingOldCopies();
  const std::map<std::string, std::string> after = fileBytes();
  EXPECT_EQ(after.at("Stall"), before.at("Stall"));
  EXPECT_NE(after.at("CorePlay"), before.at("CorePlay"));
  EXPECT_NE(after.at("Dock"), before.at("Dock"));
  for (const auto& entry : std::filesystem::directory_iterator(savePath(eDB::Stall).parent_path())) {
    // New content goes to a file with ".tmp." in its name first; a failed step must not leave one
    // behind.
    EXPECT_EQ(entry.path().string().find(".tmp."), std::string::npos) << entry.path() << " is left";
  }
  EXPECT_EQ(recordJson(), changed) << "memory keeps every change";

  restart().loadOrCreate();
  std::map<std::string, std::string> reloaded = recordJson();
  EXPECT_EQ(reloaded.at("CorePlay"), changed.at("CorePlay"));
  EXPECT_EQ(reloaded.at("Dock"), changed.at("Dock"));
  // fillRecords() left 5 in the stall. The later 1000 was in memory only, so the restart gives 5
  // and not 1005.
  EXPECT_EQ(db<StallDB>(eDB::Stall).get(301)->amount(), 5) << "the stall comes back from its old file";
}

INSTANTIATE_TEST_SUITE_P(EachStep, SaveAllStep,
                         testing::Values(SaveStepCase{"Open", FaultyFileSystem::Fault::Open},
                                         SaveStepCase{"Write", FaultyFileSystem::Fault::Write},
                                         SaveStepCase{"ZeroWrite", FaultyFileSystem::Fault::ZeroWrite},
                                         SaveStepCase{"Fsync", FaultyFileSystem::Fault::Fsync},
                                         SaveStepCase{"Close", FaultyFileSystem::Fault::Close},
                                         SaveStepCase{"Rename", FaultyFileSystem::Fault::Rename}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveAllTest, SyncsEveryFileThenTheFolderOnce) {
  manager().loadOrCreate();
  fillRecords();
  // Made without a fault: it lets the work through and serves to record what was synced, in order.
  FaultyFileSystem counting;
  {
    engine::ScopedFileSystem scope(counting);
    ASSERT_TRUE(manager().saveAll().allSaved());
  }
  const std::string folder = savePath(eDB::User).parent_path().string();
  // One sync for each of the 18 record files and one for the folder, 19 in all. Fatal, as the
  // loops below index the list.
  ASSERT_EQ(counting.synced.size(), eDBCount + 1);
  std::set<std::string> files;
  // A temporary name is the final path followed by ".tmp." and more, so cutting there gives the
  // path it stands for. The set drops repeats: a file synced twice would leave another one
  // missing, and the comparison would fail.
  for (std::size_t i = 0; i < eDBCount; ++i) files.insert(counting.synced[i].substr(0, counting.synced[i].find(".tmp.")));
  std::set<std::string> expected;
  for (std::size_t i = 0; i < eDBCount; ++i) expected.insert(savePath(static_cast<eDB>(i)).string());
  EXPECT_EQ(files, expected) << "each temporary file once, before any rename";
  // The folder's sync makes the renames themselves durable, so it has to follow them.
  EXPECT_EQ(counting.synced.back(), folder);
}

// loadOrCreate() is left out on purpose: the registry knows the 18 kinds but holds no record for
// them. Each is reported as not loaded, in enumeration order, and no file is made.
TEST_F(SaveAllTest, RecordsThatAreNotLoadedAreNamed) {
  engine::LogCapture log;
  Tamlib::Database::SaveAllResult result = manager().saveAll();
  ASSERT_EQ(result.missed.size(), eDBCount);
  EXPECT_EQ(result.missed.front().dbName, "User");
  EXPECT_EQ(result.missed.front().reason, SaveMiss::NotLoaded);
  EXPECT_TRUE(log.contains(engine::LogType::Error, "Record Goods is not loaded")) << log.text();
  EXPECT_TRUE(manager().isFilesEmpty());
}

// --- cloud copy ---

using CloudCopyTest = RecordsTest;

TEST_F(CloudCopyTest, RoundTripGivesEqualRecordsRunsDoneStepsAndRewritesEveryFile) {
  manager().loadOrCreate();
  fillRecords();
  manager().saveAll();
  std::map<std::string, std::string> before = recordJson();
  std::optional<std::vector<std::uint8_t>> blob = manager().getCloudData();
  ASSERT_TRUE(blob);
  // With the files gone, finding them again after setCloudData() proves that it wrote them.
  for (const auto& entry : enumEntries(eDB{})) std::filesystem::remove(savePath(entry.value));
  // The filled setting record says Kr. Moving the application to another language first makes the
  // change back visible as the work of the record's done step.
  GameSettings::instance()->app().setLanguage(eLanguage::En);

  ASSERT_TRUE(manager().setCloudData(*blob));
  EXPECT_EQ(recordJson(), before);
  for (const auto& [name, bytes] : fileBytes()) EXPECT_FALSE(bytes.empty()) << name << " is written again";
  EXPECT_EQ(GameSettings::instance()->app().language, eLanguage::Kr) << "the setting record's done step ran";
  EXPECT_FALSE(db<StallDB>(eDB::Stall).get(302)->isScheduleDone()) << "its build timer was started again";
}

TEST_F(CloudCopyTest, EachDoneStepRunsOnceAfterEveryRecordIsInPlace) {
  manager().loadOrCreate();
  fillRecords();  // decoration 401's hearts are ready 60 s after the copy
  std::vector<std::uint8_t> blob = *manager().getCloudData();
  advanceClock(61);
  // Listens from just before the copy is put in place. The hearts' 60 s ran out 1 s ago, so the
  // done step ends the wait and announces it; a second run would add a second line.
  EventLog log({eUIEvent::RefreshCollectHeart});
  ASSERT_TRUE(manager().setCloudData(blob));
  EXPECT_EQ(log.lines(), std::vector<std::string>{"RefreshCollectHeart"});
  EXPECT_TRUE(db<DecoDB>(eDB::Deco).get(401)->isScheduleDone());
}

TEST_F(CloudCopyTest, BlobListsRecordsInOrderEachHeadedByItsClass) {
  manager().loadOrCreate();
  std::optional<std::vector<std::uint8_t>> blob = manager().getCloudData();
  ASSERT_TRUE(blob);
  // Opens the copy with the fixture's key and IV to look at the plain JSON inside.
  std::string text = Tamlib::AES::Decode(std::string(blob->begin(), blob->end()), m_iv, m_key);
  engine::json::Value json = engine::json::parse(text);
  ASSERT_EQ(json.size(), 1u);
  const engine::json::Value& datas = json.at("datas");
  std::size_t index = 0;
  for (const auto& [name, record] : datas.items()) {
    // Relies on the parsed object keeping its members in written order, so the position in the
    // blob can be compared with the enumeration.
    eDB key = static_cast<eDB>(index++);
    EXPECT_EQ(name, engine::enumName(key));
    // The class must be the first member, ahead of the record's own data. For Stall it reads
    // "StallDB, Harbour".
    EXPECT_EQ(record.begin().key(), "$type");
    EXPECT_EQ(record.begin().value(), name + "DB, Harbour");
  }
  EXPECT_EQ(index, eDBCount);
}

TEST_F(CloudCopyTest, BlobWithTwoRecordsMakesTheOthersFresh) {
  manager().loadOrCreate();
  // Fills the records so that the fresh values expected below cannot be leftovers of the untouched
  // starting state.
  fillRecords();
  std::string json =
      R"({"datas":{"User":{"$type":"UserDB, Harbour","gem":7,"isShoweddCartoon":true,"dbName":"User"},)"
      R"("Setting":{"$type":"SettingDB, Harbour","activeSE":false,"language":"Jp","dbName":"Setting"}}})";
  // A record absent from the blob is no error: the copy is accepted and the other 16 records start
  // anew instead of keeping their present content.
  ASSERT_TRUE(manager().setCloudData(blobOf(json)));

  EXPECT_EQ(db<UserDB>(eDB::User).gem(), 7);
  EXPECT_TRUE(db<UserDB>(eDB::User).isShoweddCartoon());
  EXPECT_FALSE(db<SettingDB>(eDB::Setting).activeSE());
  EXPECT_EQ(GameSettings::instance()->app().language, eLanguage::Jp);
  EXPECT_EQ(db<CorePlayDB>(eDB::CorePlay).getPlayData()->gold(), 100) << "fresh, with the field's starting gold";
  EXPECT_TRUE(db<StallDB>(eDB::Stall).datas().empty());
  EXPECT_EQ(db<BoosterDB>(eDB::Booster).datas().size(), 4u);
  // The fresh records are written too, so a restart cannot bring back their old files.
  for (const auto& [name, bytes] : fileBytes()) EXPECT_FALSE(bytes.empty()) << name;
}

TEST_F(CloudCopyTest, RefusedBlobsChangeNothing) {
  manager().loadOrCreate();
  fillRecords();
  manager().saveAll();
  std::vector<std::uint8_t> good = *manager().getCloudData();
  std::string goodJson = Tamlib::AES::Decode(std::string(good.begin(), good.end()), m_iv, m_key);
  // Spoils one spot of an otherwise good copy and encrypts it again, so a case is refused for that
  // spot alone. The text in "from" must occur in the JSON: if it does not, find() returns npos and
  // replace() throws.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string json = goodJson;
    json.replace(json.find(from), from.size(), to);
    return blobOf(json);
  };
  std::string otherKey = engine::base64Encode(std::string(32, 'k'));
  // The same JSON and IV under a different 32 byte key, so nothing but the key is wrong.
  std::string underOtherKey = Tamlib::AES::Encode(goodJson, m_iv, otherKey);

  struct Case {
    const char* name;
    std::vector<std::uint8_t> blob;
  } cases[] = {
      {"under another key", std::vector<std::uint8_t>(underOtherKey.begin(), underOtherKey.end())},
      {"wrong class under a name", replaced("\"UserDB, Harbour\"", "\"SettingDB, Harbour\"")},
      {"class outside the registry", replaced("\"UserDB, Harbour\"", "\"CloudData, Harbour\"")},
      {"no class at all", replaced("\"$type\":\"UserDB, Harbour\",", "")},
      {"null entry", blobOf(R"({"datas":{"User":null}})")},
      {"unknown record name", replaced("\"Goods\":", "\"Goodies\":")},
      {"bad member value", replaced("\"gem\":123", "\"gem\":\"many\"")},
      {"JSON that is not an object", blobOf("[1,2,3]")},
      {"garbage", {'n', 'o', 't', ' ', 'a', ' ', 'b', 'l', 'o', 'b'}},
      {"empty", {}},
  };
  // One snapshot serves all the cases, because a refused blob must leave both files and memory as
  // they were. A case that changed something would also make the later ones fail.
  std::map<std::string, std::string> files = fileBytes();
  std::map<std::string, std::string> records = recordJson();
  for (const Case& c : cases) {
    // A new capture for each case, so an error logged by an earlier one cannot satisfy this check.
    engine::LogCapture log;
    EXPECT_FALSE(manager().setCloudData(c.blob)) << c.name;
    EXPECT_TRUE(log.count(engine::LogType::Error) > 0) << c.name;
    EXPECT_EQ(fileBytes(), files) << c.name;
    EXPECT_EQ(recordJson(), records) << c.name;
  }
}

// A copy that did not reach the disk would be undone by the next start: the caller hears of it.
TEST_F(CloudCopyTest, ReportsFailureWhenRecordsDidNotLand) {
  manager().loadOrCreate();
  fillRecords();
  std::vector<std::uint8_t> blob = *manager().getCloudData();
  struct Case {
    const char* name;
    std::string onlyPath;  // empty: every file (a full disk)
  } cases[] = {{"full disk", ""}, {"one record", savePath(eDB::Goods).string()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FaultyFileSystem full(FaultyFileSystem::Fault::Write);
    full.onlyPath = c.onlyPath;
    // Declared after the faulty file system, so it is destroyed first and the real one is back
    // before the object it points to goes away.
    engine::ScopedFileSystem scope(full);
    engine::LogCapture log;
    // False here does not mean refused: the copy is already in place in memory, and the log says
    // which records are missing on disk.
    EXPECT_FALSE(manager().setCloudData(blob));
    EXPECT_TRUE(log.contains(engine::LogType::Error, "The cloud copy is in place, but these records were not saved")) << log.text();
    EXPECT_TRUE(log.contains(engine::LogType::Error, "Goods")) << log.text();
    // The comma picks out the message that lists several records. With a full disk User stands in
    // that list with others after it; when only Goods fails, User must not appear.
    EXPECT_EQ(log.count(engine::LogType::Error, "User,"), c.onlyPath.empty() ? 1u : 0u) << log.text();
  }
}

TEST_F(CloudCopyTest, NoBlobWhileARecordIsMissing) {
  engine::LogCapture log;
  // Called without loading first: a copy lacking records would replace good ones with fresh ones
  // when read back, so none is made.
  EXPECT_EQ(manager().getCloudData(), std::nullopt);
  EXPECT_TRUE(log.contains(engine::LogType::Error, "not loaded"));
}

}  // namespace
}  // namespace records_test
