/*
 * Takes records through saving, restarting and reloading, and checks what is left in memory, on
 * disk and in the log when a step fails. Most tests save a good record, disturb its file or the
 * file system, start or reload a manager and compare the results. Two outcomes are kept apart
 * throughout: damaged content is copied aside and may then be replaced, while content that could
 * not be read, or not copied aside, is never saved over. The last tests cover the mode that stores
 * records in preferences instead of files.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/PlayerPrefs.h"
#include "engine/base/Log.h"
#include "tests/engine/assets/FaultyFileSystem.h"
#include "tests/framework/data/DatabaseFixture.h"

namespace {

using namespace database_fixture;
using testing_support::FaultyFileSystem;
using Fault = FaultyFileSystem::Fault;

TEST_F(DatabaseTest, FirstRunCreatesEveryRecordThenRunsTheDoneStepsInOrderAndWritesNothing) {
  auto manager = startManager();
  // Each record is initialised and checked in turn, and the done steps wait until all records
  // exist, so a done step can look at the other records.
  EXPECT_EQ(journal(), (std::vector<std::string>{"Play.initialize", "Play.check", "Setting.initialize",
                                                 "Setting.check", "Play.done", "Setting.done"}));
  EXPECT_EQ(manager->play().gold, 100);
  EXPECT_FALSE(engine::Files::exists(file("Play")));
  EXPECT_FALSE(manager->hasFile("Play"));
}

TEST_F(DatabaseTest, ARecordComesBackFromItsFileWithEqualMembers) {
  {
    auto manager = startManager();
    PlayDB& play = manager->play();
    play.gold = BigInteger("123456789012345678901234567890");
    play.level = 7;
    // Must be stored as 0.1 and not as the widened 0.10000000149011612, and still read back as the
    // same float.
    play.speed = 0.1f;
    play.boat = eBoat::Trawler;
    play.stock.add(3, BigInteger(5));
    // Key 0 is added after key 3 and must stay behind it in the JSON: the map keeps the order of
    // insertion. The zero value must be stored too.
    play.stock.add(0, BigInteger(0));
    play.names = {"Kim", "Ünsal"};
    manager->setting().music = false;
    manager->saveAll();
  }
  // Only Base64 characters may appear, so a plain JSON text, with its braces and quotes, would
  // fail here.
  std::string stored = read(file("Play"));
  EXPECT_EQ(stored.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
            std::string::npos);
  EXPECT_EQ(plainJson("Play"),
            R"({"dbName":"Play","gold":"123456789012345678901234567890","level":7,"speed":0.1,"boat":"Trawler",)"
            R"("stock":{"3":"5","0":"0"},"names":["Kim","Ünsal"]})");

  // Drops the hooks of the first manager, so that the list below holds only those of the restart.
  journal().clear();
  auto manager = startManager();
  const PlayDB& play = manager->play();
  EXPECT_EQ(play.dbName(), "Play");
  EXPECT_EQ(play.gold, BigInteger("123456789012345678901234567890"));
  EXPECT_EQ(play.level, 7);
  EXPECT_EQ(play.speed, 0.1f);
  EXPECT_EQ(play.boat, eBoat::Trawler);
  ASSERT_EQ(play.stock.size(), 2u);
  EXPECT_EQ(play.stock.at(3), 5);
  EXPECT_EQ(play.names, (std::vector<std::string>{"Kim", "Ünsal"}));
  EXPECT_FALSE(manager->setting().music);
  EXPECT_EQ(journal(), (std::vector<std::string>{"Play.initialize", "Play.check", "Setting.initialize",
                                                 "Setting.check", "Play.done", "Setting.done"}));
}

TEST_F(DatabaseTest, StoredTextsWithMissingOrExtraMembersLoad) {
  auto manager = startManager();
  ASSERT_TRUE(engine::Files::writeAtomically(
      file("Play"), Tamlib::AES::Encode(R"({"dbName":"Other","level":4,"unknown":[1,2]})", iv, key)));
  manager->load("Play");
  EXPECT_EQ(manager->play().level, 4);
  EXPECT_EQ(manager->play().gold, 100) << "absent members keep their constructor values";
  EXPECT_EQ(manager->play().dbName(), "Play") << "the registered name wins";
}

// The file as it was before the failed save, and the record in memory untouched.
class FailedSave : public DatabaseTest, public testing::WithParamInterface<Fault> {};

TEST_P(FailedSave, LeavesThePreviousFileAndTheRecordInMemory) {
  auto manager = startManager();
  manager->play().level = 2;
  manager->saveAll();
  const std::string before = read(file("Play"));

  // Memory now holds 3 and the file 2, which lets the checks tell the two apart after the failed
  // save.
  manager->play().level = 3;
  // Declared before the scope that installs it, so it is destroyed after the scope has ended.
  FaultyFileSystem faulty(GetParam());
  engine::ScopedFileSystem scope(faulty);
  engine::LogCapture log;
  EXPECT_FALSE(manager->play().save());

  EXPECT_EQ(read(file("Play")), before);
  EXPECT_EQ(manager->play().level, 3);
  EXPECT_TRUE(log.contains(engine::LogType::Error, "Play")) << log.text();
}

// One run for each way the atomic write can fail, up to the final rename. The last argument turns
// the fault into the test's name, which must be unique within the suite; the default branch adds
// the index for that reason.
INSTANTIATE_TEST_SUITE_P(EachFileStep, FailedSave,
                         testing::Values(Fault::Open, Fault::Write, Fault::ZeroWrite, Fault::Fsync, Fault::Close,
                                         Fault::Rename),
                         [](const testing::TestParamInfo<Fault>& info) -> std::string {
                           switch (info.param) {
                             case Fault::Open: return "Open";
                             case Fault::Write: return "Write";
                             case Fault::ZeroWrite: return "ZeroWrite";
                             case Fault::Fsync: return "Fsync";
                             case Fault::Close: return "Close";
                             case Fault::Rename: return "Rename";
                             default: return "Other" + std::to_string(info.index);
                           }
                         });

TEST_F(DatabaseTest, ACrashBeforeTheRenameLeavesTheOldFileReadable) {
  {
    auto manager = startManager();
    manager->play().level = 5;
    manager->saveAll();
    // Level 6 is never saved, so the restart below must find 5.
    manager->play().level = 6;
    FaultyFileSystem crashing(Fault::Crash);
    engine::ScopedFileSystem scope(crashing);
    // The exception stands for the process dying part way through the write. What the write leaves
    // behind must not count as damage at the next start, hence no .bad file and no logged error.
    EXPECT_THROW(engine::Files::writeAtomically(file("Play"), "half"), FaultyFileSystem::Crashed);
  }
  engine::LogCapture log;
  auto manager = startManager();
  EXPECT_EQ(manager->play().level, 5);
  EXPECT_FALSE(engine::Files::exists(badFile("Play")));
  EXPECT_EQ(log.count(engine::LogType::Error), 0u) << log.text();
}

TEST_F(DatabaseTest, AFailedEncryptionWritesNothing) {
  auto manager = startManager();
  manager->play().level = 2;
  manager->saveAll();
  const std::string before = read(file("Play"));

  // Valid Base64, but it decodes to 10 bytes, and AES takes keys of 16, 24 or 32. The save
  // therefore fails at the encryption, before the file is touched.
  manager->setKey(engine::base64Encode("ten bytes!"));
  manager->play().level = 9;
  engine::LogCapture log;
  manager->play().save();
  EXPECT_EQ(read(file("Play")), before);
  EXPECT_TRUE(log.contains(engine::LogType::Error, "Record Play cannot be encrypted")) << log.text();
  EXPECT_EQ(log.text().find(key), std::string::npos) << "the key is never logged";
}

struct DamagedCase {
  const char* name;
  // The damaged file made from a good one, with the test's key and IV.
  std::string (*make)(const std::string& good, const std::string& key, const std::string& iv);
};

class DamagedFile : public DatabaseTest, public testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedFile, IsKeptAsideLoggedAndReplacedByAFreshRecord) {
  {
    auto manager = startManager();
    manager->play().level = 8;
    manager->saveAll();
  }
  // The key and IV are those the next manager will use, so a case can also build a text that
  // decrypts well and fails only later.
  const std::string damaged = GetParam().make(read(file("Play")), key, iv);
  ASSERT_TRUE(engine::Files::writeAtomically(file("Play"), damaged));

  journal().clear();
  engine::LogCapture log;
  auto manager = startManager();
  EXPECT_EQ(read(badFile("Play")), damaged);
  EXPECT_TRUE(log.contains(engine::LogType::Error, "Record Play cannot be loaded")) << log.text();
  EXPECT_EQ(log.text().find(key), std::string::npos) << "the key is never logged";
  // Level 1 is the constructor's value; 8 would mean that the damaged text had been used.
  EXPECT_EQ(manager->play().level, 1) << "a fresh record";
  EXPECT_EQ(journal(), (std::vector<std::string>{"Play.initialize", "Play.check", "Setting.initialize",
                                                 "Setting.check", "Play.done", "Setting.done"}));

  // The next save writes a good file and leaves the copy alone; a later damage keeps the
  // first copy.
  manager->play().level = 4;
  manager->saveAll();
  EXPECT_EQ(read(badFile("Play")), damaged);
  // A restart reads 4, so the save did replace the damaged file instead of being held back.
  EXPECT_EQ(startManager()->play().level, 4);
  ASSERT_TRUE(engine::Files::writeAtomically(file("Play"), "garbage"));
  startManager();
  EXPECT_EQ(read(badFile("Play")), damaged);
  std::filesystem::path second = badFile("Play");
  second += ".1";
  EXPECT_EQ(read(second), "garbage") << "the next free name keeps the later damage";
}

// Puts the damage inside the encrypted text: with the right key it decrypts, and the failure comes
// from the JSON or its members.
std::string encrypted(const char* json, const std::string& key, const std::string& iv) {
  return Tamlib::AES::Encode(json, iv, key);
}

// The kinds fail at different stages: the first three are not a whole cipher text, OtherKey is a
// good record under a key the manager lacks, and the rest decrypt but do not describe a Play
// record.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedFile,
    testing::Values(
        DamagedCase{"Truncated",
                    [](const std::string& good, const std::string&, const std::string&) { return good.substr(0, 20); }},
        DamagedCase{"Garbage",
                    [](const std::string&, const std::string&, const std::string&) {
                      return std::string("\x01\xff not base64");
                    }},
        DamagedCase{"Empty", [](const std::string&, const std::string&, const std::string&) { return std::string(); }},
        DamagedCase{"OtherKey",
                    [](const std::string&, const std::string&, const std::string& iv) {
                      return encrypted(R"({"level":3})", randomBase64(32), iv);
                    }},
        DamagedCase{"NotJson", [](const std::string&, const std::string& key,
                                  const std::string& iv) { return encrypted(R"({"level":)", key, iv); }},
        DamagedCase{"WrongMemberKind", [](const std::string&, const std::string& key,
                                          const std::string& iv) { return encrypted(R"({"level":"high"})", key, iv); }},
        DamagedCase{"ForeignType",
                    [](const std::string&, const std::string& key, const std::string& iv) {
                      // Registers the type so that its name can be resolved. The text must then be
                      // rejected because a SettingDB is not a PlayDB, whereas UnknownType covers a
                      // name that resolves to nothing.
                      engine::json::TypeRegistry<Tamlib::Database::Database>::instance().add<SettingDB>("SettingDB");
                      return encrypted(R"({"$type":"SettingDB, Harbour","music":false})", key, iv);
                    }},
        DamagedCase{"UnknownType", [](const std::string&, const std::string& key, const std::string& iv) {
                      return encrypted(R"({"$type":"Nothing, Harbour"})", key, iv);
                    }}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

struct ReadFaultCase {
  const char* name;
  Fault fault;        // Read: EIO on read(); OpenRead: EMFILE on open()
  bool earlierBad;    // a copy of an older damage is kept already
  bool noHardLinks;   // the file system refuses link()
};

class StartupReadFault : public DatabaseTest, public testing::WithParamInterface<ReadFaultCase> {};

// The bytes may be fine: nothing may ever replace them with the fresh copy the game plays on.
TEST_P(StartupReadFault, LeavesTheFileByteIdenticalThroughEverySave) {
  const ReadFaultCase& c = GetParam();
  {
    auto manager = startManager();
    manager->play().level = 8;
    manager->saveAll();
  }
  const std::string stored = read(file("Play"));
  // Occupies the .bad name beforehand. A copy wrongly made of the unreadable file would then
  // change this one or appear under another name, and the directory listing below catches both.
  if (c.earlierBad) {
    ASSERT_TRUE(engine::Files::writeAtomically(badFile("Play"), "older damage"));
  }

  // Lives outside the fault's scope, because the record in memory is checked again after the file
  // system works normally.
  std::unique_ptr<TestDatabaseManager> manager;
  {
    FaultyFileSystem faulty(c.fault);
    // Limits the fault to the Play file, so Setting loads and saves as usual beside it.
    faulty.onlyPath = file("Play").string();
    faulty.refuseLinks = c.noHardLinks;
    engine::ScopedFileSystem scope(faulty);
    engine::LogCapture log;
    manager = startManager();
    EXPECT_EQ(faulty.calls, 2) << "tried once more";
    EXPECT_EQ(manager->play().level, 1) << "a fresh copy in memory";
    EXPECT_TRUE(manager->isUnreadable("Play"));
    EXPECT_FALSE(manager->isUnreadable("Setting"));
    EXPECT_EQ(log.count(engine::LogType::Error, "Record Play cannot be read from storage; it plays from a fresh copy"),
              1u)
        << log.text();

    // Both records change, so saveAll has one to write and one to hold back, and its result must
    // name only Play.
    manager->play().level = 3;
    manager->setting().music = false;
    // Two refused saves follow, one on the record and one through the manager. Neither may add a
    // log line, or a game that saves often would repeat the same message.
    const std::size_t linesBefore = log.entries().size();
    EXPECT_FALSE(manager->play().save());
    Tamlib::Database::SaveAllResult result = manager->saveAll();
    EXPECT_EQ(log.entries().size(), linesBefore) << "said once, at start-up: " << log.text();
    ASSERT_EQ(result.missed.size(), 1u);
    EXPECT_EQ(result.missed[0].dbName, "Play");
    EXPECT_EQ(result.missed[0].reason, Tamlib::Database::SaveAllResult::eReason::Unreadable);
  }

  // Completes pending removals first; otherwise the listing below could still contain old copies
  // that are about to go.
  engine::Files::finishRemovingOldCopies();
  EXPECT_EQ(read(file("Play")), stored);
  EXPECT_EQ(read(badFile("Play")), c.earlierBad ? "older damage" : "<none>");
  // A set, because a directory is listed in no particular order.
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) names.insert(entry.path().filename());
  std::set<std::string> expected{"PlayDB.sav", "SettingDB.sav"};
  if (c.earlierBad) expected.insert("PlayDB.sav.bad");
  EXPECT_EQ(names, expected) << "no other copy or temporary file";
  // Memory keeps the 3 set during play while the file still holds 8, which the last check reads
  // through a new manager.
  EXPECT_EQ(manager->play().level, 3);
  EXPECT_FALSE(startManager()->setting().music) << "the other record landed";
  EXPECT_EQ(startManager()->play().level, 8) << "the stored record reads once the fault is gone";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, StartupReadFault,
    testing::Values(ReadFaultCase{"ReadEio", Fault::Read, false, false},
                    ReadFaultCase{"OpenEmfile", Fault::OpenRead, false, false},
                    ReadFaultCase{"ReadEioEarlierBad", Fault::Read, true, false},
                    ReadFaultCase{"OpenEmfileEarlierBad", Fault::OpenRead, true, false},
                    ReadFaultCase{"ReadEioNoHardLinks", Fault::Read, false, true},
                    ReadFaultCase{"OpenEmfileEarlierBadNoHardLinks", Fault::OpenRead, true, true}),
    [](const testing::TestParamInfo<ReadFaultCase>& info) { return std::string(info.param.name); });

TEST_F(DatabaseTest, AnUnreadableRecordIsSavedAgainOnceALaterReadSucceeds) {
  {
    auto manager = startManager();
    manager->play().level = 8;
    manager->saveAll();
  }
  std::unique_ptr<TestDatabaseManager> manager;
  {
    FaultyFileSystem faulty(Fault::Read);
    faulty.onlyPath = file("Play").string();
    engine::ScopedFileSystem scope(faulty);
    manager = startManager();
  }
  ASSERT_TRUE(manager->isUnreadable("Play"));
  // Reads the file again, now without the fault. Success lifts the block on saving and puts the
  // stored record in place of the fresh one, so changes made to the fresh copy do not survive.
  manager->loadAll();
  EXPECT_FALSE(manager->isUnreadable("Play"));
  EXPECT_EQ(manager->play().level, 8) << "the stored record replaces the fresh copy";
  manager->play().level = 9;
  EXPECT_TRUE(manager->saveAll().allSaved());
  EXPECT_EQ(startManager()->play().level, 9);
}

TEST_F(DatabaseTest, AReadErrorThatPassesOnTheSecondTryLoadsTheRecord) {
  {
    auto manager = startManager();
    manager->play().level = 8;
    manager->saveAll();
  }
  FaultyFileSystem faulty(Fault::Read);
  faulty.onlyPath = file("Play").string();
  // Only the first call fails, so the retry within the same start succeeds. The record counts as
  // loaded and saving is not blocked.
  faulty.failCall = 1;
  engine::ScopedFileSystem scope(faulty);
  auto manager = startManager();
  EXPECT_EQ(manager->play().level, 8);
  EXPECT_FALSE(manager->isUnreadable("Play"));
  EXPECT_TRUE(manager->saveAll().allSaved());
}

TEST_F(DatabaseTest, ADamagedFileIsCopiedByteForByteWhereHardLinksAreRefused) {
  ASSERT_TRUE(engine::Files::writeAtomically(file("Play"), "damaged"));
  // Has no fault of its own; only hard links are refused, so the .bad copy has to be made by
  // writing the bytes.
  FaultyFileSystem faulty;
  faulty.refuseLinks = true;
  engine::ScopedFileSystem scope(faulty);
  auto manager = startManager();
  EXPECT_EQ(read(badFile("Play")), "damaged");
  // Once the copy exists the original may be replaced, so the record is not blocked from saving.
  EXPECT_FALSE(manager->isUnreadable("Play"));
}

// A damaged text that could not be kept aside is its only copy, so it stays where it is.
TEST_F(DatabaseTest, ADamagedFileThatCannotBeKeptAsideIsNotSavedOver) {
  ASSERT_TRUE(engine::Files::writeAtomically(file("Play"), "damaged"));
  std::unique_ptr<TestDatabaseManager> manager;
  {
    // Reading works but writing fails, so the damage is noticed and the copy cannot be made.
    FaultyFileSystem full(Fault::Write);
    engine::ScopedFileSystem scope(full);
    engine::LogCapture log;
    manager = startManager();
    EXPECT_TRUE(log.contains(engine::LogType::Error, "Record Play is not saved")) << log.text();
  }
  // The text itself was read, yet the record is marked the same way as after a read error, since
  // the mark is what holds back saves.
  EXPECT_TRUE(manager->isUnreadable("Play"));
  // The fault is gone by now, so the refusal comes from the mark and not from a failing write.
  EXPECT_FALSE(manager->saveAll().saved("Play"));
  EXPECT_EQ(read(file("Play")), "damaged");
  EXPECT_EQ(read(badFile("Play")), "<none>");

  manager->loadAll();  // the disk has room again: the copy is made, the record saves
  EXPECT_EQ(read(badFile("Play")), "damaged");
  EXPECT_TRUE(manager->saveAll().allSaved());
  EXPECT_NE(read(file("Play")), "damaged");
}

TEST_F(DatabaseTest, ReloadKeepsTheRecordInMemoryWhenItsFileIsDamaged) {
  auto manager = startManager();
  manager->play().level = 3;
  manager->setting().music = false;
  manager->saveAll();
  // Memory now differs from the file in both records, so each check shows which side won: Play
  // must keep 4, and Setting must return to the stored false.
  manager->play().level = 4;
  manager->setting().music = true;
  ASSERT_TRUE(engine::Files::writeAtomically(file("Play"), "damaged"));

  journal().clear();
  engine::LogCapture log;
  manager->loadAll();
  EXPECT_EQ(manager->play().level, 4);
  EXPECT_FALSE(manager->setting().music) << "the good record is read again";
  EXPECT_EQ(read(badFile("Play")), "damaged");
  // Play has no initialize or check entry because its object was not rebuilt, but the done steps
  // still run for both records.
  EXPECT_EQ(journal(), (std::vector<std::string>{"Setting.initialize", "Setting.check", "Play.done", "Setting.done"}));
}

TEST_F(DatabaseTest, LoadOfOneNameRunsItsDoneStepOnce) {
  auto manager = startManager();
  manager->saveAll();
  journal().clear();
  manager->load("Setting");
  // An unregistered name is passed over: no exception and no journal entry, not even a second done
  // step for Setting.
  manager->load("Unknown");
  EXPECT_EQ(journal(), (std::vector<std::string>{"Setting.initialize", "Setting.check", "Setting.done"}));
}

TEST_F(DatabaseTest, LookupsAndRegistration) {
  auto manager = startManager();
  // A lookup needs both the name and a fitting type. A wrong type gives null just like an unknown
  // name, while the common base type fits.
  EXPECT_EQ(manager->getDB<SettingDB>("Play"), nullptr);
  EXPECT_EQ(manager->getDB<PlayDB>("Unknown"), nullptr);
  EXPECT_NE(manager->getDB<Tamlib::Database::Database>("Play"), nullptr);
  EXPECT_FALSE(manager->hasFile("Unknown"));
  // A repeated name is refused with an exception, and the count below shows that nothing was
  // added.
  EXPECT_THROW(manager->addDBInfo<PlayDB>("Play"), std::invalid_argument);
  EXPECT_EQ(manager->databases().size(), 2u);
  // A null record is refused before it can take the place of the one stored, which the next line
  // still finds.
  EXPECT_THROW(manager->initializeDB("Play", nullptr, false), std::invalid_argument);
  EXPECT_NE(manager->getDB<PlayDB>("Play"), nullptr);
  EXPECT_EQ(Tamlib::Database::DatabaseManagerBase::makePath("User"), dir.path() / "UserDB.sav");
}

TEST_F(DatabaseTest, PreferenceModeKeepsEachDamagedTextUnderTheNextFreeKey) {
  engine::PlayerPrefs::reload();
  // Each pass acts as a new start with a damaged text under "Play". The first moves it to
  // "Play.bad"; the second finds that key taken and uses "Play.bad.1".
  for (const char* damaged : {"first damage", "second damage"}) {
    engine::PlayerPrefs::setString("Play", damaged);
    TestDatabaseManager manager;
    manager.initialize(TestDatabaseManager::eMode::Prefab, key, iv);
    manager.loadOrCreate();
    EXPECT_FALSE(manager.isUnreadable("Play"));
  }
  EXPECT_EQ(engine::PlayerPrefs::getString("Play.bad"), "first damage");
  EXPECT_EQ(engine::PlayerPrefs::getString("Play.bad.1"), "second damage");
  engine::PlayerPrefs::reload();
}

TEST_F(DatabaseTest, PreferenceModeStoresTheCipherTextUnderTheRecordName) {
  engine::PlayerPrefs::reload();
  {
    TestDatabaseManager manager;
    manager.initialize(TestDatabaseManager::eMode::Prefab, key, iv);
    manager.loadOrCreate();
    manager.play().level = 12;
    manager.saveAll();
  }
  EXPECT_FALSE(engine::Files::exists(file("Play")));
  // Rereads the preferences, so the second manager depends on what was stored and not on values
  // left in memory.
  engine::PlayerPrefs::reload();
  TestDatabaseManager manager;
  manager.initialize(TestDatabaseManager::eMode::Prefab, key, iv);
  // In this mode hasFile asks about the stored preference: it is true although no Play file
  // exists, and before any record is loaded.
  EXPECT_TRUE(manager.hasFile("Play"));
  manager.loadOrCreate();
  EXPECT_EQ(manager.play().level, 12);
  engine::PlayerPrefs::reload();
}

}  // namespace
