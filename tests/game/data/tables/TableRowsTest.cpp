/*
 * Checks how JSON text turns into table rows. The Deco cases write a table file into a temporary
 * assets folder and load it through the table, so one rejected row shows its effect on the whole
 * table. The other cases read a single row straight from JSON in strict mode. Config rows need a
 * second step after reading: initialize() derives the int and float forms from the text value, and
 * the getters are checked after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "game/data/tables/ConfigTable.h"
#include "game/data/tables/DecoTable.h"
#include "game/data/tables/ManagerBoxTable.h"
#include "tests/support/CaseName.h"
#include "tests/support/TempDir.h"

namespace {

using engine::LogType;

// Loads one Deco table from `json` through the table loader.
class DecoTableText {
 public:
  // The file has to be complete before load() opens it. The stream is a temporary, so it is
  // flushed and closed at the end of its own statement. The table path is relative to the assets
  // root and has no extension.
  explicit DecoTableText(const std::string& json) {
    std::filesystem::create_directories(dir.path() / "Table");
    std::ofstream(dir.path() / "Table" / "DecoTable.json") << json;
    engine::Resources::setAssetsRoot(dir.path());
    table.load("Table/DecoTable", "", "");
  }
  // The assets root is shared by the whole process, so it is pointed back at the fixtures for
  // later tests. A destructor body runs before the members are destroyed, so the root has moved
  // away by the time the temporary folder goes.
  ~DecoTableText() { engine::Resources::setAssetsRoot(testing_support::fixturesDir()); }

  testing_support::TempDir dir;
  DecoTable table;
};

struct RowCase {
  const char* name;
  const char* row;
  bool loads;
};

// GoogleTest finds this overload by argument type and prints the row's JSON in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.row; }

class DecoRowJson : public testing::TestWithParam<RowCase> {};

TEST_P(DecoRowJson, FillsTheRowOrEmptiesTheTable) {
  engine::LogCapture log;
  // A good row with id 1 comes first, so a bad second row must take it down too: the count is then
  // 0, not 1.
  DecoTableText text(std::string("[{\"id\":1},") + GetParam().row + "]");
  if (!GetParam().loads) {
    EXPECT_EQ(text.table.rowCount(), 0);
    EXPECT_TRUE(log.contains(LogType::Error, "Table DecoTable is left empty")) << log.text();
    return;
  }
  ASSERT_EQ(text.table.rowCount(), 2) << log.text();
  const DecoRow* row = text.table.getRow<DecoRow>(2);
  ASSERT_NE(row, nullptr);
  // Thirty digits do not fit a 64-bit integer, so this fails if the cost passes through a built-in
  // number type on its way.
  EXPECT_EQ(row->cost(), BigInteger("123456789012345678901234567890"));
  EXPECT_EQ(row->costType(), eCostType::Gem);
  EXPECT_EQ(row->nameId(), 3501);
}

// Keys match regardless of case, and an enum may be given by name or by number. An unknown key, an
// unknown enum name, or a value of the wrong JSON type fails the table, even where the text would
// convert, as "3501" would.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecoRowJson,
    testing::Values(RowCase{"ExactKeys",
                            R"({"id":2,"nameId":3501,"costType":"Gem","cost":"123456789012345678901234567890"})", true},
                    RowCase{"KeysDifferingInCase",
                            R"({"ID":2,"NameId":3501,"costtype":"Gem","COST":"123456789012345678901234567890"})", true},
                    RowCase{"EnumByNumber",
                            R"({"id":2,"nameId":3501,"costType":2,"cost":"123456789012345678901234567890"})", true},
                    RowCase{"UnknownKey", R"({"id":2,"nameId":3501,"costTyp":"Gem"})", false},
                    RowCase{"BigIntegerAsNumber", R"({"id":2,"cost":500})", false},
                    RowCase{"UnknownEnumName", R"({"id":2,"costType":"Diamond"})", false},
                    RowCase{"TextForInt", R"({"id":2,"nameId":"3501"})", false}),
    [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

TEST(DecoRowJson, AbsentColumnsKeepTheirDefaults) {
  DecoTableText text(R"([{"id":4}])");
  const DecoRow* row = text.table.getRow<DecoRow>(4);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->cost(), 0);
  EXPECT_EQ(row->costType(), eCostType::Gold);
  EXPECT_EQ(row->iconName(), "");
  EXPECT_EQ(row->getHeartCoolTime(), 0.0f);
}

// The written text is longer than the text read, because columns absent from the input are written
// with their defaults. 0.7f must come out as 0.7, not as the digits of its nearest binary value.
TEST(ManagerBoxRowJson, ListsOfEnumsAndFloatsRoundTrip) {
  ManagerBoxRow row;
  engine::json::read(engine::json::parse(R"({"id":1,"gradeTypes":["Common","Legendary"],"probabilities":[0.7,0.3]})"),
                     row, engine::json::KeyMode::Strict);
  EXPECT_EQ(row.gradeTypes(), (std::vector<eGrade>{eGrade::Common, eGrade::Legendary}));
  EXPECT_EQ(row.probabilities(), (std::vector<float>{0.7f, 0.3f}));
  EXPECT_EQ(engine::json::dump(engine::json::write(row)),
            R"({"id":1,"nameId":0,"iconName":"","prefabResId":0,"gradeTypes":["Common","Legendary"],)"
            R"("probabilities":[0.7,0.3]})");
}

// The two numbers are expected independently of each other: "2.5" is 0 as an int but 2.5 as a
// float.
struct ConfigCase {
  const char* value;
  int intValue;
  float floatValue;
};

void PrintTo(const ConfigCase& c, std::ostream* os) { *os << '"' << c.value << '"'; }

class ConfigValue : public testing::TestWithParam<ConfigCase> {};

TEST_P(ConfigValue, IsReadAsIntAndAsFloat) {
  ConfigRow row;
  engine::json::Value json = {{"id", 201}, {"value", GetParam().value}};
  engine::json::read(json, row, engine::json::KeyMode::Strict);
  row.initialize();
  // The text itself stays as given: " 7 " keeps its blanks although both numbers read 7.
  EXPECT_EQ(row.value(), GetParam().value);
  EXPECT_EQ(row.intValue(), GetParam().intValue);
  EXPECT_EQ(row.floatVlaue(), GetParam().floatValue);
}

// The int form takes a sign and digits within blanks and gives 0 for the rest: "2.5" and "1e3" are
// not truncated or expanded, and 2147483648 is one past the largest int. The float form gives 0
// when the text is not a plain decimal number, or when it lies outside float's range, as 1e39 and
// 1e-50 do. 2147483647 has no exact float, so it rounds to 2147483648. Test names go through
// caseName because the values hold characters that GoogleTest does not allow there.
INSTANTIATE_TEST_SUITE_P(
    Forms, ConfigValue,
    testing::Values(ConfigCase{"10", 10, 10.0f}, ConfigCase{"2.5", 0, 2.5f}, ConfigCase{"-3", -3, -3.0f},
                    ConfigCase{"+4", 4, 4.0f}, ConfigCase{"1e3", 0, 1000.0f}, ConfigCase{"1.5E-2", 0, 0.015f},
                    ConfigCase{" 7 ", 7, 7.0f}, ConfigCase{"\t8\n", 8, 8.0f}, ConfigCase{".5", 0, 0.5f},
                    ConfigCase{"5.", 0, 5.0f}, ConfigCase{"1,000", 0, 0.0f},
                    ConfigCase{"2147483647", 2147483647, 2147483648.0f}, ConfigCase{"2147483648", 0, 2147483648.0f},
                    ConfigCase{"-2147483648", std::numeric_limits<int>::min(), -2147483648.0f}, ConfigCase{"", 0, 0.0f},
                    ConfigCase{"  ", 0, 0.0f}, ConfigCase{"-", 0, 0.0f}, ConfigCase{"1e", 0, 0.0f},
                    ConfigCase{"e3", 0, 0.0f}, ConfigCase{"0x10", 0, 0.0f}, ConfigCase{"1 000", 0, 0.0f},
                    ConfigCase{"NaN", 0, 0.0f}, ConfigCase{"Infinity", 0, 0.0f}, ConfigCase{"inf", 0, 0.0f},
                    ConfigCase{"1e39", 0, 0.0f}, ConfigCase{"1e-50", 0, 0.0f}, ConfigCase{"--1", 0, 0.0f},
                    ConfigCase{"3.4e38", 0, 3.4e38f}),
    [](const testing::TestParamInfo<ConfigCase>& info) { return testing_support::caseName(info.index, info.param.value); });

// Strict mode lets the derived keys through, but initialize() overwrites what they set: 9 becomes
// 0, since "0.5" is not an integer, and 9.5 becomes 0.5.
TEST(ConfigValue, DerivedKeysAreAcceptedAndReplaced) {
  ConfigRow row;
  engine::json::read(engine::json::parse(R"({"id":2,"value":"0.5","intValue":9,"floatVlaue":9.5})"), row,
                     engine::json::KeyMode::Strict);
  row.initialize();
  EXPECT_EQ(row.intValue(), 0);
  EXPECT_EQ(row.floatVlaue(), 0.5f);
}

// A null is accepted in strict mode and leaves the text empty, from which both numbers come out as
// 0.
TEST(ConfigValue, AbsentValueReadsAsZero) {
  ConfigRow row;
  engine::json::read(engine::json::parse(R"({"id":2,"value":null})"), row, engine::json::KeyMode::Strict);
  row.initialize();
  EXPECT_EQ(row.value(), "");
  EXPECT_EQ(row.intValue(), 0);
  EXPECT_EQ(row.floatVlaue(), 0.0f);
}

}  // namespace
