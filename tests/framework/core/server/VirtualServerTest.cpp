/*
 * Runs a sample server inside the test process and checks how it keeps its database as JSON text
 * in the player preferences. A packet goes through the server manager, is answered within one
 * frame, and may change the database in memory, the stored text and the preferences file. The
 * tests look at these three places separately, because some operations touch only some of them.
 * The export and import tests send the stored text through AES and back, and check what an import
 * may overwrite.
 */
#include "framework/core/server/VirtualServer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Files.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "framework/core/codec/AES.h"
#include "framework/core/server/Sample/SampleVirtualServer.h"
#include "tests/framework/core/server/ServerFixture.h"

namespace server_test {

// The databases an export names: the sample's, and one that no server created.
enum class eSampleDB { SampleUserDB, SampleItemDB };
// The order of this table is the order of the databases in an export.
inline constexpr engine::EnumEntry<eSampleDB> eSampleDBNames[] = {{eSampleDB::SampleUserDB, "SampleUserDB"},
                                                                  {eSampleDB::SampleItemDB, "SampleItemDB"}};
// The unnamed argument only selects the overload by its enum type; being in the enum's namespace
// lets templates find it through argument-dependent lookup.
constexpr std::span<const engine::EnumEntry<eSampleDB>> enumEntries(eSampleDB) { return eSampleDBNames; }

namespace {

namespace sample = Tamlib::Sample;
using sample::ePid;
using sample::GoldC2S;
using sample::SampleVirtualServer;

// Compared as text, so indentation and member order count as well as the values.
constexpr const char* kStoredUser = "{\n    \"gold\": 100,\n    \"level\": 1\n}";

class VirtualServerTest : public ServerTestBase {
 protected:
  SampleVirtualServer& server() {
    return *TestServerManager::instance()->createServer<SampleVirtualServer>(kVirtual, &kCrypt);
  }
  // Sends one packet, runs a single frame and expects exactly one answer by then. The expectation
  // does not stop the test, so callers check the returned pointer before using it.
  std::shared_ptr<Tamlib::S2C> ask(ePid pid, int amount) {
    GoldC2S packet(pid, amount);
    Answers answers;
    TestServerManager::instance()->request(kVirtual, packet, answers.callback());
    engine::Runtime::step(1.0f / 32.0f);
    EXPECT_EQ(answers.count(), 1u);
    return answers.reply();
  }
  // Reads the file on disk, while stored() asks the preferences in memory; a difference between
  // the two shows a value that was set but not saved. An unreadable file counts as empty text.
  std::string prefsFile() const { return engine::Files::readAll(dir.path() / "PlayerPrefs.json").value_or(""); }
  std::string stored(std::string_view key) const { return engine::PlayerPrefs::getString(key); }
};

TEST_F(VirtualServerTest, ANewDatabaseIsInitialisedStoredIndentedAndSaved) {
  server();
  EXPECT_EQ(stored("SampleUserDB"), kStoredUser);
  EXPECT_NE(prefsFile().find("SampleUserDB"), std::string::npos);
}

TEST_F(VirtualServerTest, AnErrorReplyLeavesTheStoreByteForByteAndSuccessStoresAndSaves) {
  SampleVirtualServer& sample = server();
  const std::string fileBefore = prefsFile();
  const std::string storedBefore = stored("SampleUserDB");

  // 500 is more than the 100 gold of a new database, so the request is refused.
  std::shared_ptr<Tamlib::S2C> refused = ask(ePid::SpendGold, 500);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->error, sample::kNotEnoughGold);
  EXPECT_EQ(stored("SampleUserDB"), storedBefore);
  EXPECT_EQ(prefsFile(), fileBefore);
  EXPECT_EQ(sample.userDB().gold, 100) << "the sample reads its database back after an error";

  std::shared_ptr<Tamlib::S2C> added = ask(ePid::AddGold, 50);
  ASSERT_TRUE(added);
  EXPECT_TRUE(added->isSuccess());
  auto gold = std::dynamic_pointer_cast<sample::GoldS2C>(added);
  ASSERT_TRUE(gold);
  EXPECT_EQ(gold->gold, 150);
  EXPECT_EQ(stored("SampleUserDB"), "{\n    \"gold\": 150,\n    \"level\": 1\n}");
  // Drops what is only in memory, so the next comparison sees what reached the file: 100 + 50 =
  // 150 gold.
  engine::PlayerPrefs::reload();
  EXPECT_EQ(stored("SampleUserDB"), "{\n    \"gold\": 150,\n    \"level\": 1\n}") << "saved to the file";
}

TEST_F(VirtualServerTest, AProtocolWithoutHandlerAnswersMinusOne) {
  server();
  engine::LogCapture log;
  std::shared_ptr<Tamlib::S2C> reply = ask(static_cast<ePid>(99), 1);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->error, -1);
  EXPECT_TRUE(log.contains(engine::LogType::Error, "no handler for protocol 99")) << log.text();
}

TEST_F(VirtualServerTest, AStoredDatabaseIsReadAndCompletedNotReplaced) {
  // Has to be stored before server() is called, since creating the server is what reads it.
  engine::PlayerPrefs::setString("SampleUserDB", R"({"gold":7})");
  SampleVirtualServer& sample = server();
  EXPECT_EQ(sample.userDB().gold, 7);
  EXPECT_EQ(sample.userDB().level, 1) << "checkMembers completes the copy read";
  EXPECT_EQ(stored("SampleUserDB"), R"({"gold":7})") << "the completed copy is not stored again";
}

TEST_F(VirtualServerTest, ExportListsEveryNamedDatabaseInOrder) {
  std::string blob = server().getAllDbData<eSampleDB>(kIv, kKey);
  // The stored JSON travels as a string inside the export's JSON, hence the escaped quotes and
  // line breaks. A database without stored text is listed with empty data, not left out.
  EXPECT_EQ(Tamlib::AES::Decode(blob, kIv, kKey),
            R"({"datas":[{"dbName":"SampleUserDB","dbData":"{\n    \"gold\": 100,\n    \"level\": 1\n}"},)"
            R"({"dbName":"SampleItemDB","dbData":""}]})");
}

TEST_F(VirtualServerTest, AnExportComesBackWithoutSaving) {
  SampleVirtualServer& sample = server();
  std::string blob = sample.getAllDbData<eSampleDB>(kIv, kKey);
  ask(ePid::AddGold, 50);
  // Taken after the 50 gold were added, so the file holds 150 while the export still holds 100. If
  // the import saved, the last comparison would fail.
  const std::string fileAfterAdd = prefsFile();

  engine::LogCapture log;
  EXPECT_TRUE(sample.setAllDbData(blob, kIv, kKey));
  EXPECT_EQ(stored("SampleUserDB"), kStoredUser);
  EXPECT_FALSE(engine::PlayerPrefs::hasKey("SampleItemDB")) << "not a database of this server";
  EXPECT_EQ(prefsFile(), fileAfterAdd);
}

TEST_F(VirtualServerTest, AnImportThatDoesNotCheckOutChangesNoPreference) {
  SampleVirtualServer& sample = server();
  // A preference that belongs to no database; it must keep its value through the failed imports.
  engine::PlayerPrefs::setInt("Language", 3);
  auto encrypt = [](const std::string& text) { return Tamlib::AES::Encode(text, kIv, kKey); };
  const std::string userOnly = R"({"datas":[{"dbName":"SampleUserDB","dbData":"{\"gold\":1}"}]})";
  struct Case {
    const char* name;
    std::string blob;
    const char* iv;
    const char* key;
  };
  // The cases go wrong at successive stages: decryption, Base64, parsing the JSON, finding the
  // list, and parsing the data of one entry. The last one names a real database, so its data must
  // be checked before anything is written.
  const Case cases[] = {
      {"AnotherKey", encrypt(userOnly), kIv, "ZmVkY2JhOTg3NjU0MzIxMGZlZGNiYTk4NzY1NDMyMTA="},
      {"NotBase64", "%%% not an export %%%", kIv, kKey},
      {"NotJson", encrypt("datas: none"), kIv, kKey},
      {"NoDatasList", encrypt(R"({"items":[]})"), kIv, kKey},
      {"DataNotJson", encrypt(R"({"datas":[{"dbName":"SampleUserDB","dbData":"gold=1"}]})"), kIv, kKey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    EXPECT_FALSE(sample.setAllDbData(c.blob, c.iv, c.key));
    EXPECT_EQ(stored("SampleUserDB"), kStoredUser);
    EXPECT_EQ(engine::PlayerPrefs::getInt("Language"), 3);
    EXPECT_TRUE(log.contains(engine::LogType::Error, "nothing was imported")) << log.text();
  }
}

TEST_F(VirtualServerTest, AnImportWritesOnlyTheServersOwnDatabases) {
  SampleVirtualServer& sample = server();
  engine::PlayerPrefs::setInt("Language", 3);
  std::string blob = Tamlib::AES::Encode(
      R"({"datas":[{"dbName":"Language","dbData":"1"},{"dbName":"SampleUserDB","dbData":"{\"gold\":1}"}]})", kIv, kKey);
  engine::LogCapture log;
  // A foreign entry is skipped with a warning and does not fail the import; the entry after it is
  // still written, exactly as the text came.
  EXPECT_TRUE(sample.setAllDbData(blob, kIv, kKey));
  EXPECT_EQ(stored("SampleUserDB"), R"({"gold":1})");
  EXPECT_EQ(engine::PlayerPrefs::getInt("Language"), 3);
  EXPECT_TRUE(log.contains(engine::LogType::Warning, "'Language'")) << log.text();
}

}  // namespace
}  // namespace server_test
