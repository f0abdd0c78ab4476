/*
 * Checks how a table turns a resource's text into typed rows and what remains when the text is
 * bad. TableRows runs each listed text through a load and compares ids, error line and failure
 * flag; the single tests cover column values, duplicates, encryption, ordered views and assets
 * with mixed row classes. Two kinds of failure differ: text that does not fit the row class leaves
 * an empty table and load returns normally, while a duplicate id makes load throw and keeps the
 * rows already read.
 */
#include <gtest/gtest.h>

#include "engine/base/Base64.h"
#include "engine/base/Log.h"
#include "framework/core/codec/AES.h"
#include "tests/framework/data/TableFixture.h"

namespace {

using namespace table_fixture;

struct RowsCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores and has
  // to be unique in the list.
  const char* name;
  std::string text;
  std::vector<int> ids;    // the rows that load, in table order
  const char* logged;      // text of the error line, or null for none
};

class TableRows : public TableTest, public testing::WithParamInterface<RowsCase> {};

TEST_P(TableRows, LoadAsTheRowClassAllowsOrEmptyTheTable) {
  const RowsCase& c = GetParam();
  put("Table/StallTable", c.text);
  StallTable table;
  engine::LogCapture log;
  table.load("Table/StallTable", "", "");
  EXPECT_EQ(table.getIds(), c.ids);
  // loadDone runs for failed texts as well, so an override of it can meet an empty table.
  EXPECT_EQ(table.loadDoneCount, 1);
  if (c.logged) {
    EXPECT_TRUE(log.contains(engine::LogType::Error, "Table StallTable")) << log.text();
    EXPECT_TRUE(log.contains(engine::LogType::Error, c.logged)) << log.text();
    EXPECT_TRUE(table.isLoadFailed());
  } else {
    // A good load must log nothing at all, not merely no errors.
    EXPECT_EQ(log.entries().size(), 0u) << log.text();
    EXPECT_FALSE(table.isLoadFailed());
  }
}

// One bad value costs all rows. In UnknownKey, "fieldid" matches fieldId because case is ignored,
// but "fieldIdd" matches nothing, so row 0 is lost with row 1, and the error gives the zero-based
// place [1].fieldIdd. Enums may be names or integers, while a big integer has to be a string.
// Without crypto texts encoded text is read as plain JSON and counts as malformed.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableRows,
    testing::Values(
        RowsCase{"EmptyArray", "[]", {}, nullptr},
        RowsCase{"FileOrder", R"([{"id":5,"fieldId":1},{"id":2},{"id":9}])", {5, 2, 9}, nullptr},
        RowsCase{"CaseFoldedKeys", R"([{"ID":3,"FieldID":2,"COST":"7"}])", {3}, nullptr},
        RowsCase{"EnumAsInteger", R"([{"id":1,"kind":2}])", {1}, nullptr},
        RowsCase{"UnknownKey", R"([{"id":1},{"id":2,"fieldid":1,"fieldIdd":3}])", {}, "[1].fieldIdd"},
        RowsCase{"BigIntegerAsNumber", R"([{"id":1,"cost":30}])", {}, "[0].cost"},
        RowsCase{"UnknownEnumName", R"([{"id":1,"kind":"Whale"}])", {}, "[0].kind"},
        RowsCase{"WrongKind", R"([{"id":"1"}])", {}, "[0].id"},
        RowsCase{"NotAnArray", R"({"id":1})", {}, "array"},
        RowsCase{"Null", "null", {}, "array"},
        RowsCase{"NullRow", "[null]", {}, "[0]"},
        RowsCase{"EmptyText", "", {}, "malformed"},
        RowsCase{"Malformed", R"([{"id":1},)", {}, "malformed"},
        RowsCase{"Base64WithoutKey", "W3siaWQiOjF9XQ==", {}, "malformed"}),
    [](const testing::TestParamInfo<RowsCase>& info) { return std::string(info.param.name); });

TEST_F(TableTest, ColumnsAreFilledAndInitializeRunsPerRow) {
  put("Table/StallTable",
      R"([{"id":4,"fieldId":2,"cost":"123456789012345678901234567890","kind":"Ship","nextIds":[5,6],"name":"Pier"}])");
  StallTable table;
  table.load("Table/StallTable", "", "");
  const StallRow* row = table.getRow<StallRow>(4);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->fieldId(), 2);
  // The value is far beyond 64 bits, so it would be cut if it passed through a built-in integer on
  // the way.
  EXPECT_EQ(row->cost(), BigInteger("123456789012345678901234567890"));
  EXPECT_EQ(row->kind(), eKind::Ship);
  EXPECT_EQ(row->nextIds(), (std::vector<int>{5, 6}));
  EXPECT_EQ(row->name(), "Pier");
  // 2 × 1000 + 4. Had initialize run before the columns were filled, the key would be 0.
  EXPECT_EQ(row->fieldKey(), 2004);
  EXPECT_EQ(table.getRow(5), nullptr);
  // Row 4 exists but is a StallRow, so asking for another class gives null, just like an id that
  // is missing.
  EXPECT_EQ(table.getRow<OtherRow>(4), nullptr);
  EXPECT_TRUE(table.existRow(4));
  EXPECT_EQ(table.rowCount(), 1);
}

TEST_F(TableTest, ADuplicateIdEndsTheLoadAndKeepsTheRowsBeforeIt) {
  put("Table/StallTable", R"([{"id":1},{"id":2},{"id":1},{"id":3}])");
  StallTable table;
  engine::LogCapture log;
  // Rows 1 and 2 are in when the second id 1 arrives. The exception ends the load there, so row 3
  // is never added and loadDone is not called.
  EXPECT_THROW(table.load("Table/StallTable", "", ""), std::invalid_argument);
  EXPECT_EQ(table.getIds(), (std::vector<int>{1, 2}));
  EXPECT_EQ(table.loadDoneCount, 0);
  EXPECT_TRUE(table.isLoadFailed());
  EXPECT_TRUE(log.contains(engine::LogType::Error, "Table StallTable: duplicate row id 1")) << log.text();
}

TEST_F(TableTest, AnEncryptedTableIsDecryptedWithBothCryptoTexts) {
  // Both are 16 bytes, which is the AES block size and the length of an AES-128 key, and are
  // passed on as Base64 text.
  const std::string key = engine::base64Encode(std::string(16, '\x5a'));
  const std::string iv = engine::base64Encode(std::string(16, '\x21'));
  // The name is not ASCII, so the check below also shows that its UTF-8 bytes survive encryption
  // and parsing.
  put("Table/StallTable", Tamlib::AES::Encode(R"([{"id":7,"name":"비밀"}])", iv, key));

  StallTable table;
  table.load("Table/StallTable", iv, key);
  ASSERT_NE(table.getRow<StallRow>(7), nullptr);
  EXPECT_EQ(table.getRow<StallRow>(7)->name(), "비밀");

  engine::LogCapture log;
  StallTable wrongKey;
  // Differs from the good load in the key alone. The failure is logged and leaves an empty table;
  // load does not throw.
  wrongKey.load("Table/StallTable", iv, engine::base64Encode(std::string(16, '\x01')));
  EXPECT_EQ(wrongKey.rowCount(), 0);
  EXPECT_TRUE(log.contains(engine::LogType::Error, "Table StallTable: the text cannot be decrypted")) << log.text();
  EXPECT_EQ(log.text().find(key), std::string::npos);

  StallTable halfPair;  // one crypto text alone: read as plain JSON
  halfPair.load("Table/StallTable", "", key);
  EXPECT_EQ(halfPair.rowCount(), 0);
}

TEST_F(TableTest, OrderedViewsFollowFileOrder) {
  put("Table/StallTable", R"([{"id":30,"fieldId":1},{"id":10,"fieldId":2},{"id":20,"fieldId":2}])");
  StallTable table;
  table.load("Table/StallTable", "", "");
  EXPECT_EQ(table.getIds(), (std::vector<int>{30, 10, 20}));
  EXPECT_EQ(table.getSortIds(), (std::vector<int>{10, 20, 30}));
  // The reverse of the file order, not of the sorted ids, which would give 30, 20, 10.
  EXPECT_EQ(table.getReverseIds(), (std::vector<int>{20, 10, 30}));
  std::vector<int> visited;
  // Adds 1 to the id if the row is null, so a missing row would spoil the comparison below.
  table.forEach<StallRow>([&visited](int id, const StallRow* row) { visited.push_back(id + (row ? 0 : 1)); });
  EXPECT_EQ(visited, (std::vector<int>{30, 10, 20}));
  const StallRow* found = table.findRow<StallRow>([](const StallRow* row) { return row->fieldId() == 2; });
  ASSERT_NE(found, nullptr);
  // Rows 10 and 20 both have fieldId 2; the one that comes first in the file is returned.
  EXPECT_EQ(found->id(), 10);
  EXPECT_EQ(table.findRow<StallRow>([](const StallRow*) { return false; }), nullptr);
  // The pick is random, so it is drawn repeatedly and checked only for being an existing id.
  for (int i = 0; i < 20; ++i) {
    std::optional<int> id = table.getRandId();
    ASSERT_TRUE(id);
    EXPECT_TRUE(table.existRow(*id));
  }
  // A table without rows has no id to pick and answers with an empty optional.
  EXPECT_EQ(StallTable().getRandId(), std::nullopt);
}

TEST_F(TableTest, ATableAssetKeepsEachRowsOwnClass) {
  // The names have to be registered before the load, which uses them to find the class for each
  // "$type". They match although the JSON has a comma and a further word after the name.
  engine::json::TypeRegistry<Tamlib::TableRow>::instance().add<StallRow>("StallRow");
  engine::json::TypeRegistry<Tamlib::TableRow>::instance().add<OtherRow>("OtherRow");
  put("Table/Mixed", R"({"$type":"TableAsset","rows":[{"$type":"StallRow, Harbour","id":1,"fieldId":3},)"
                     R"({"$type":"OtherRow, Harbour","id":2}]})");
  StallTable table;
  table.loadAsset("Table/Mixed");
  EXPECT_EQ(table.loadDoneCount, 1);
  ASSERT_NE(table.getRow<StallRow>(1), nullptr);
  // 3 × 1000 + 1, so initialize runs for rows from an asset too.
  EXPECT_EQ(table.getRow<StallRow>(1)->fieldKey(), 3001);
  // Row 2 is in the table, but as an OtherRow, so the class given to getRow decides whether it is
  // found.
  EXPECT_EQ(table.getRow<StallRow>(2), nullptr);
  EXPECT_NE(table.getRow<OtherRow>(2), nullptr);

  // load would accept this plain array. loadAsset needs the object with "$type" and "rows" around
  // it, and otherwise leaves an empty, failed table.
  put("Table/NotAnAsset", R"([{"id":1}])");
  engine::LogCapture log;
  StallTable notAsset;
  notAsset.loadAsset("Table/NotAnAsset");
  EXPECT_EQ(notAsset.rowCount(), 0);
  EXPECT_TRUE(notAsset.isLoadFailed());
  EXPECT_TRUE(log.contains(engine::LogType::Error, "NotAnAsset")) << log.text();
}

}  // namespace
