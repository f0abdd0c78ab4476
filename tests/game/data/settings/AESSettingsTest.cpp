/*
 * Checks the key and IV pairs that AESSettings hands to the AES codec and to table loading. One
 * test tries the shipped pairs on short texts. The other writes a random pair into a temporary
 * assets folder, reads it back through the singleton and loads a plain table with the empty table
 * pair. Both go through the process-wide assets root of engine::Resources, which the second test
 * moves and puts back.
 */
#include "game/data/settings/AESSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/assets/Resources.h"
#include "engine/base/Base64.h"
#include "engine/base/Log.h"
#include "framework/core/codec/AES.h"
#include "framework/data/Table.h"
#include "tests/support/TempDir.h"

namespace {

std::string randomBase64(std::size_t bytes) {
  std::random_device device;
  std::string raw(bytes, '\0');
  for (char& byte : raw) byte = static_cast<char>(device());
  return engine::base64Encode(raw);
}

void put(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

class PlainRow : public Tamlib::TableRow {};

TEST(AESSettings, TheShippedPairsHaveTheFormAesNeeds) {
  std::vector<AESSettings*> shipped = engine::Resources::loadAll<AESSettings>("Settings");
  ASSERT_EQ(shipped.size(), 1u);
  // Text that does not decode counts as one byte, which is none of the accepted lengths, so a
  // malformed key or IV fails the size checks below.
  auto bytes = [](const std::string& text) { return engine::base64Decode(text).value_or("?").size(); };
  const AESSettings::Crypto& db = shipped[0]->db();
  EXPECT_TRUE(bytes(db.key) == 16 || bytes(db.key) == 24 || bytes(db.key) == 32);
  EXPECT_EQ(bytes(db.iv), 16u);
  EXPECT_TRUE(Tamlib::AES::tryEncode("{}", db.iv, db.key).has_value());
  const AESSettings::Crypto& table = shipped[0]->table();
  if (!table.key.empty() && !table.iv.empty()) {
    EXPECT_TRUE(Tamlib::AES::tryEncode("[]", table.iv, table.key).has_value());
  }
}

TEST(AESSettings, TheInstanceComesFromTheSettingsFolderAndAnEmptyTablePairReadsPlainTables) {
  testing_support::TempDir dir;
  const std::string key = randomBase64(32), iv = randomBase64(16);
  put(dir.path() / "Settings/AESSettings.json",
      R"({"$type":"AESSettings","table":{"key":"","iv":""},"db":{"key":")" + key + R"(","iv":")" + iv + R"("}})");
  // A second asset of the same type, which a wider search would also find and report with the
  // warning counted below.
  put(dir.path() / "Elsewhere/AESSettings.json", R"({"$type":"AESSettings","table":{"key":"x","iv":"y"}})");
  put(dir.path() / "Table/PlainTable.json", R"([{"id":3}])");
  engine::Resources::setAssetsRoot(dir.path());

  engine::LogCapture log;
  const AESSettings& settings = *AESSettings::instance();
  EXPECT_EQ(settings.db().key, key);
  EXPECT_EQ(settings.db().iv, iv);
  EXPECT_EQ(log.count(engine::LogType::Warning, "Multiple instance"), 0u) << "only Settings/ is searched";

  Tamlib::Table<PlainRow> table;
  table.load("Table/PlainTable", settings.table().iv, settings.table().key);
  EXPECT_TRUE(table.existRow(3));
  // Loading must not write the save key to the log.
  EXPECT_EQ(log.text().find(key), std::string::npos);
  // The root is process-wide and would otherwise keep pointing at the folder of dir, which goes
  // out of scope here.
  engine::Resources::setAssetsRoot(engine::Resources::builtInAssetsRoot());
}

}  // namespace
