/*
 * Checks the mapping between C++ objects and JSON text. A type lists its members once in a
 * describe template; write visits them to build a Value and read visits them to fill an object, so
 * both directions share the same keys. Strict reading refuses unknown keys and Lenient ignores
 * them, while ReadError carries the path to the value that failed. The later parts cover pointers
 * to a base class, which go through a TypeRegistry, dates, which depend on a pinned local offset,
 * and a type that supplies its own Converter.
 */
#include "engine/base/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <span>

#include "engine/base/Log.h"

namespace {

using engine::json::KeyMode;
using engine::json::ReadError;
using engine::json::Value;

enum class eCost { Gold = 0, Heart = 1, Gem = 2 };
inline constexpr engine::EnumEntry<eCost> eCostNames[] = {
    {eCost::Gold, "Gold"}, {eCost::Heart, "Heart"}, {eCost::Gem, "Gem"}};
// The unnamed parameter only selects the overload by type. The function has to stay in the enum's
// namespace, where argument-dependent lookup finds it.
constexpr std::span<const engine::EnumEntry<eCost>> enumEntries(eCost) { return eCostNames; }

struct BaseRow {
  int id = 0;
  template <class Visitor>
  void describe(Visitor& v) {
    v("id", id);
  }
};

// Holds one member of each kind that the tests need. The two optionals differ when empty: the big
// integer is written as "0", the plain int as null.
struct Row : BaseRow {
  BigInteger cost;
  eCost costType = eCost::Gold;
  std::vector<int> nextIds;
  float rate = 0.0f;
  std::optional<BigInteger> bonus;
  std::optional<int> limit;
  std::string name;
  engine::Color tint;
  engine::OrderedMap<int, std::string> labels;
  template <class Visitor>
  void describe(Visitor& v) {
    // Calling the base first puts "id" at the head of the output; the order of these calls is the
    // order of the keys.
    BaseRow::describe(v);
    v("cost", cost);
    v("costType", costType);
    v("nextIds", nextIds);
    v("rate", rate);
    v("bonus", bonus);
    v("limit", limit);
    v("name", name);
    v("tint", tint);
    v("labels", labels);
  }
};

TEST(Json, WritesEveryMemberKindInDescribeOrder) {
  Row row;
  row.id = 7;
  row.cost = BigInteger("123456789012345678901234567890");
  row.costType = eCost::Gem;
  row.nextIds = {1, 2};
  row.rate = 0.1f;
  row.tint = {1.0f, 0.5f, 0.25f, 1.0f};
  // Added as 3 and then -1, and expected in that order: the map keeps insertion order and does not
  // sort its keys.
  row.labels.add(3, "three");
  row.labels.add(-1, "minus");
  EXPECT_EQ(engine::json::dump(engine::json::write(row)),
            R"({"id":7,"cost":"123456789012345678901234567890","costType":"Gem","nextIds":[1,2],)"
            R"("rate":0.1,"bonus":"0","limit":null,"name":"","tint":{"r":1.0,"g":0.5,"b":0.25,"a":1.0},)"
            R"("labels":{"3":"three","-1":"minus"}})");
}

// Reads into a fresh Row, so members missing from the text keep their defaults.
Row readRow(std::string_view text, KeyMode mode = KeyMode::Strict) {
  Row row;
  engine::json::read(engine::json::parse(text), row, mode);
  return row;
}

TEST(Json, ReadsBackWhatItWrites) {
  Row row;
  row.id = 3;
  row.cost = BigInteger("-98765432109876543210");
  row.costType = eCost::Heart;
  row.nextIds = {4, 5, 6};
  // A third has no finite binary or short decimal form, so the exact comparison below holds only
  // if the text carries enough digits.
  row.rate = 1.0f / 3.0f;
  row.bonus = BigInteger(12);
  row.limit = 9;
  row.name = "h\xc3\xa4" "fen \"quoted\"";
  row.tint = {0.1f, 0.2f, 0.3f, 0.4f};
  row.labels.add(10, "ten");
  row.labels.add(-2, "minus two");
  Row back = readRow(engine::json::dump(engine::json::write(row)));
  EXPECT_EQ(back.id, 3);
  EXPECT_EQ(back.cost, row.cost);
  EXPECT_EQ(back.costType, eCost::Heart);
  EXPECT_EQ(back.nextIds, row.nextIds);
  EXPECT_EQ(back.rate, row.rate);
  EXPECT_EQ(back.bonus, row.bonus);
  EXPECT_EQ(back.limit, 9);
  EXPECT_EQ(back.name, row.name);
  EXPECT_EQ(back.tint, row.tint);
  EXPECT_EQ(back.labels.keys(), (std::vector<int>{10, -2}));
}

TEST(Json, KeysMatchExactlyFirstThenIgnoringCase) {
  // "NAME" comes first in the text, yet "name" wins because an exact match goes before one that
  // ignores case. The enum's "gem" is matched without regard to case as well.
  Row row = readRow(R"({"ID":5,"Costtype":"gem","NAME":"upper","name":"exact"})", KeyMode::Lenient);
  EXPECT_EQ(row.id, 5);
  EXPECT_EQ(row.costType, eCost::Gem);
  EXPECT_EQ(row.name, "exact");
}

TEST(Json, StrictModeRefusesUnknownKeysLenientIgnoresThem) {
  const char* text = R"({"id":1,"colour":"red"})";
  try {
    readRow(text);
    FAIL() << "an unknown key was accepted";
  } catch (const ReadError& error) {
    // The error holds the key as it stands in the text.
    EXPECT_EQ(error.key(), "colour");
  }
  EXPECT_EQ(readRow(text, KeyMode::Lenient).id, 1);
}

TEST(Json, AbsentKeysKeepTheObjectsValues) {
  Row row;
  row.name = "kept";
  row.nextIds = {1};
  // Only "nextIds" is present, so the name must come through untouched.
  engine::json::read(engine::json::parse(R"({"nextIds":[2,3]})"), row, KeyMode::Lenient);
  EXPECT_EQ(row.name, "kept");
  // List entries from the text follow those the object already held.
  EXPECT_EQ(row.nextIds, (std::vector<int>{1, 2, 3}));
}

TEST(Json, ValueFormsThatFailNameTheirKey) {
  struct Case {
    const char* text;
    const char* key;
  };
  // The key is a path: a list entry adds its index in brackets, as in nextIds[1], and a nested
  // member or map key follows a point, as in tint.r. 4294967296 is 2^32 and does not fit an int.
  const Case cases[] = {
      {R"({"cost":42})", "cost"},                  // big integers are strings, never numbers
      {R"({"cost":null})", "cost"},
      {R"({"cost":"12a"})", "cost"},
      {R"({"cost":"1 2"})", "cost"},
      {R"({"cost":""})", "cost"},
      {R"({"bonus":null})", "bonus"},
      {R"({"costType":"Diamond"})", "costType"},
      {R"({"costType":true})", "costType"},
      {R"({"id":"7"})", "id"},
      {R"({"id":1.5})", "id"},
      {R"({"id":4294967296})", "id"},
      {R"({"id":null})", "id"},
      {R"({"nextIds":[1,"x"]})", "nextIds[1]"},
      {R"({"nextIds":{}})", "nextIds"},
      {R"({"rate":"fast"})", "rate"},
      {R"({"name":3})", "name"},
      {R"({"tint":{"r":"red"}})", "tint.r"},
      {R"({"labels":{"one":"x"}})", "labels.one"},
      {R"({"labels":{"1":2}})", "labels.1"},
  };
  for (const Case& c : cases) {
    try {
      readRow(c.text);
      ADD_FAILURE() << c.text << " was accepted";
    } catch (const ReadError& error) {
      EXPECT_EQ(error.key(), c.key) << c.text;
      // The path must also appear in the message, so that a log line alone tells where reading
      // failed.
      EXPECT_NE(std::string(error.what()).find(c.key), std::string::npos) << error.what();
    }
  }
}

TEST(Json, AcceptedValueForms) {
  // Blanks around a big integer are allowed, though not inside it. A whole number serves for a
  // float or an enum, null empties an optional int or a string, and colour components ignore case
  // even under Strict.
  Row row = readRow(R"({"cost":" 42 ","costType":2,"rate":3,"limit":null,"name":null,"tint":{"R":0.5}})");
  EXPECT_EQ(row.cost, 42);
  EXPECT_EQ(row.costType, eCost::Gem);
  EXPECT_EQ(row.rate, 3.0f);
  EXPECT_FALSE(row.limit);
  EXPECT_EQ(row.name, "");
  EXPECT_EQ(row.tint.r, 0.5f);
  EXPECT_EQ(readRow(R"({"cost":"-7"})").cost, -7);
  // Strict reading takes a number that has no name as it is; the lenient test below expects the
  // opposite.
  EXPECT_EQ(readRow(R"({"costType":7})").costType, static_cast<eCost>(7));
}

// Stored records are read leniently: a number that names no value would reach code that
// knows only the named ones, so the member keeps its value and the log says so.
TEST(Json, LenientReadingKeepsTheValueForANumberWithoutAName) {
  // Collects the log while it lives, because the refused number is reported as a warning and not
  // thrown.
  engine::LogCapture log;
  Row row;
  row.costType = eCost::Heart;
  engine::json::read(engine::json::parse(R"({"costType":99})"), row, KeyMode::Lenient);
  EXPECT_EQ(row.costType, eCost::Heart);
  EXPECT_TRUE(log.contains(engine::LogType::Warning, "99 names no value of")) << log.text();
  EXPECT_TRUE(log.contains(engine::LogType::Warning, "keeps Heart")) << log.text();
  engine::json::read(engine::json::parse(R"({"costType":2})"), row, KeyMode::Lenient);
  EXPECT_EQ(row.costType, eCost::Gem) << "a named number is read as before";
}

TEST(Json, FloatsUseTheShortestRoundTripText) {
  struct Case {
    float value;
    const char* text;
  };
  // The digits are the fewest that give the same float back: 0.1f is "0.1", although as a double
  // it is 0.100000001490116. 3.4028235e38 is the largest finite float.
  const Case cases[] = {{1.0f, "1.0"}, {0.1f, "0.1"}, {-2.5f, "-2.5"}, {1e20f, "1e+20"},
                        {3.4028235e38f, "3.4028235e+38"}, {1e-7f, "1e-07"}};
  for (const Case& c : cases) {
    std::string text = engine::json::dump(engine::json::write(c.value));
    EXPECT_EQ(text, c.text);
    float back = 0.0f;
    engine::json::read(engine::json::parse(text), back, KeyMode::Strict);
    EXPECT_EQ(back, c.value) << text;
  }
  // JSON has no number for infinity or NaN, so they travel as strings.
  EXPECT_EQ(engine::json::dump(engine::json::write(std::numeric_limits<float>::infinity())), R"("Infinity")");
  float nan = 0.0f;
  engine::json::read(engine::json::parse(R"("NaN")"), nan, KeyMode::Strict);
  EXPECT_TRUE(std::isnan(nan));
}

TEST(Json, UndefinedEnumValuesAreWrittenAsNumbers) {
  EXPECT_EQ(engine::json::write(eCost::Heart), Value("Heart"));
  // 9 has no entry in the names table, so the number is written and the value is not lost.
  EXPECT_EQ(engine::json::write(static_cast<eCost>(9)), Value(9));
}

TEST(Json, MalformedTextIsAReadError) {
  EXPECT_THROW(engine::json::parse("{\"id\":"), ReadError);
  // The largest double is about 1.8e308, so the number is refused during parsing.
  EXPECT_THROW(engine::json::parse("{\"id\":1e400}"), ReadError) << "a number beyond a double";
  Row row;
  // The text is valid JSON, so parse succeeds; read throws because a Row needs an object and not a
  // list.
  EXPECT_THROW(engine::json::read(engine::json::parse("[1]"), row, KeyMode::Lenient), ReadError);
}

// Shows the two other ways to list a member: with a setter, which reading calls in place of an
// assignment, and as read-only.
struct Settings {
  bool shadow = false;
  int setterCalls = 0;
  int total = 0;
  template <class Visitor>
  void describe(Visitor& v) {
    v("shadow", shadow, [this](bool value) {
      shadow = value;
      ++setterCalls;
    });
    v.readOnly("total", total);
  }
};

TEST(Json, SettersRunOnReadingAndReadOnlyMembersAreOnlyWritten) {
  Settings settings;
  settings.shadow = true;
  settings.total = 5;
  EXPECT_EQ(engine::json::dump(engine::json::write(settings)), R"({"shadow":true,"total":5})");
  // Starts with shadow false and no setter calls, so the counter shows that one key leads to one
  // call.
  Settings back;
  engine::json::read(engine::json::parse(R"({"shadow":true,"total":9})"), back, KeyMode::Strict);
  EXPECT_TRUE(back.shadow);
  EXPECT_EQ(back.setterCalls, 1);
  // "total" is a known key, so Strict does not refuse it, but its 9 is dropped and the member
  // stays 0.
  EXPECT_EQ(back.total, 0);
}

// A small polymorphic family, as the cloud copy stores records under their base class.
struct Record {
  // Makes the family polymorphic: the maps own these objects through base pointers, and both
  // deletion and the dynamic_cast checks depend on it.
  virtual ~Record() = default;
  std::string dbName;
  template <class Visitor>
  void describe(Visitor& v) {
    v("dbName", dbName);
  }
};
struct GoldRecord : Record {
  BigInteger gold;
  template <class Visitor>
  void describe(Visitor& v) {
    // The own member goes before the base, so "gold" precedes "dbName" in the text, the reverse of
    // Row.
    v("gold", gold);
    Record::describe(v);
  }
};
struct UserRecord : Record {
  bool cartoon = false;
  template <class Visitor>
  void describe(Visitor& v) {
    v("cartoon", cartoon);
    Record::describe(v);
  }
};
// Has no entry in the registry, which the tests use for names and objects that must be refused.
struct Unregistered : Record {
  template <class Visitor>
  void describe(Visitor& v) {
    Record::describe(v);
  }
};
struct Cloud {
  engine::OrderedMap<std::string, std::unique_ptr<Record>> datas;
  template <class Visitor>
  void describe(Visitor& v) {
    v("datas", datas);
  }
};

class JsonTypes : public ::testing::Test {
 protected:
  JsonTypes() {
    // The registry is one shared instance that outlives a test, while this constructor runs before
    // each one. Adding the same pair again must therefore have no effect.
    auto& registry = engine::json::TypeRegistry<Record>::instance();
    registry.add<GoldRecord>("GoldRecord");
    registry.add<UserRecord>("UserRecord");
    registry.add<UserRecord>("UserRecord");  // again: no effect
  }
};

TEST_F(JsonTypes, DerivedObjectsAreHeadedByTheirTypeName) {
  Cloud cloud;
  auto gold = std::make_unique<GoldRecord>();
  gold->dbName = "Play";
  gold->gold = 500;
  cloud.datas.add("Play", std::move(gold));
  auto user = std::make_unique<UserRecord>();
  user->dbName = "User";
  cloud.datas.add("User", std::move(user));
  cloud.datas.add("Base", std::make_unique<Record>());
  cloud.datas.add("None", nullptr);
  std::string text = engine::json::dump(engine::json::write(cloud));
  // A derived object starts with "$type", made of its registered name and the module name. A plain
  // Record needs none, since the map's element type already says what to build, and a null pointer
  // becomes null.
  EXPECT_EQ(text,
            R"({"datas":{"Play":{"$type":"GoldRecord, Harbour","gold":"500","dbName":"Play"},)"
            R"("User":{"$type":"UserRecord, Harbour","cartoon":false,"dbName":"User"},)"
            R"("Base":{"dbName":""},"None":null}})");

  Cloud back;
  engine::json::read(engine::json::parse(text), back, KeyMode::Strict);
  ASSERT_EQ(back.datas.size(), 4u);
  auto* play = dynamic_cast<GoldRecord*>(back.datas.at("Play").get());
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->gold, 500);
  EXPECT_EQ(play->dbName, "Play");
  EXPECT_NE(dynamic_cast<UserRecord*>(back.datas.at("User").get()), nullptr);
  // The dereference makes typeid report the object's real type, which shows that a missing "$type"
  // yields the base itself.
  EXPECT_EQ(typeid(*back.datas.at("Base")), typeid(Record));
  EXPECT_EQ(back.datas.at("None"), nullptr);
}

TEST_F(JsonTypes, TypeNamesOutsideTheRegistryFail) {
  // An unregistered name, a foreign module, a missing module part and a value that is not a
  // string. Lenient mode forgives unknown keys but none of these.
  const char* texts[] = {
      R"({"datas":{"x":{"$type":"Unregistered, Harbour"}}})",
      R"({"datas":{"x":{"$type":"GoldRecord, OtherModule"}}})",
      R"({"datas":{"x":{"$type":"GoldRecord"}}})",
      R"({"datas":{"x":{"$type":7}}})",
  };
  for (const char* text : texts) {
    Cloud cloud;
    try {
      engine::json::read(engine::json::parse(text), cloud, KeyMode::Lenient);
      ADD_FAILURE() << text << " was accepted";
    } catch (const ReadError& error) {
      // The path ends at the entry "x" and does not include "$type".
      EXPECT_EQ(error.key(), "datas.x") << text;
    }
  }
  Cloud cloud;
  cloud.datas.add("x", std::make_unique<Unregistered>());
  // Writing fails instead of storing the object as a plain Record, which would lose its type on
  // the way back.
  EXPECT_THROW(engine::json::write(cloud), engine::json::WriteError);
}

TEST_F(JsonTypes, RootObjectsCarryNoTypeUnlessAskedFor) {
  GoldRecord record;
  record.gold = 1;
  EXPECT_EQ(engine::json::dump(engine::json::write(record)), R"({"gold":"1","dbName":""})");
  // Naming Record as the base asks for the type header, so that readWithType can later choose the
  // class from the text alone.
  EXPECT_EQ(engine::json::dump(engine::json::writeWithType<Record>(record)),
            R"({"$type":"GoldRecord, Harbour","gold":"1","dbName":""})");
  auto back = engine::json::readWithType<Record>(engine::json::writeWithType<Record>(record), KeyMode::Strict);
  EXPECT_EQ(dynamic_cast<GoldRecord&>(*back).gold, 1);
}

TEST_F(JsonTypes, AClashingRegistrationIsRefused) {
  auto& registry = engine::json::TypeRegistry<Record>::instance();
  // The fixture has already tied this name to GoldRecord. The next line tries the reverse, a
  // second name for a type that has one; either would make the mapping ambiguous.
  EXPECT_THROW(registry.add<Unregistered>("GoldRecord"), std::logic_error);
  EXPECT_THROW(registry.add<GoldRecord>("Gold"), std::logic_error);
}

}  // namespace

namespace {

// Pins local time to nine hours ahead of UTC so that the expected offsets do not depend on the
// machine. The pin is static, so the destructor clears it.
class JsonDates : public ::testing::Test {
 protected:
  JsonDates() { engine::DateTime::setTestLocalOffset(engine::TimeSpan::fromHours(9)); }
  ~JsonDates() override { engine::DateTime::setTestLocalOffset(std::nullopt); }
};

TEST_F(JsonDates, RoundTripFormKeepsInstantAndKind) {
  using engine::DateTime;
  using engine::DateTimeKind;
  struct Case {
    DateTime value;
    const char* text;
  };
  // The ending tells the kind: an offset for Local, Z for Utc and nothing for unspecified.
  // Fractions drop trailing zeros, so 5,000,000 ticks become .5 while a single tick needs all
  // seven digits.
  const Case cases[] = {
      {DateTime(2024, 5, 1, 9, 30, 0, DateTimeKind::Local), "2024-05-01T09:30:00+09:00"},
      {DateTime(2024, 5, 1, 0, 0, 0, DateTimeKind::Utc).addTicks(5000000), "2024-05-01T00:00:00.5Z"},
      {DateTime(2024, 5, 1, 0, 0, 0).addTicks(1), "2024-05-01T00:00:00.0000001"},
      {DateTime(1, 1, 1), "0001-01-01T00:00:00"},
  };
  for (const Case& c : cases) {
    Value json = engine::json::write(c.value);
    EXPECT_EQ(json, Value(c.text));
    DateTime back;
    engine::json::read(json, back, KeyMode::Strict);
    // Ticks and kind are compared one by one, because equality of dates passes over the kind.
    EXPECT_EQ(back.ticks(), c.value.ticks()) << c.text;
    EXPECT_EQ(back.kind(), c.value.kind()) << c.text;
  }
  // Another zone's offset reads as the same instant in local time.
  DateTime back;
  // 01:30 at +01:00 is 00:30 UTC, which is 09:30 at the pinned nine hours.
  engine::json::read(Value("2024-05-01T01:30:00+01:00"), back, KeyMode::Strict);
  EXPECT_EQ(back.ticks(), DateTime(2024, 5, 1, 9, 30, 0).ticks());
  EXPECT_EQ(back.kind(), DateTimeKind::Local);
  // Starts with a value, so the check proves that null clears it.
  std::optional<DateTime> none = DateTime();
  engine::json::read(Value(nullptr), none, KeyMode::Strict);
  EXPECT_FALSE(none);
  EXPECT_EQ(engine::json::write(none), Value(nullptr));
}

TEST_F(JsonDates, MalformedDatesFail) {
  // Stricter than DateTime::parse, which takes a bare date. Here the time is required, an offset
  // needs its colon, a fraction needs a digit, and trailing blanks are refused.
  for (const char* text : {"2024-05-01", "2024-13-01T00:00:00", "2024-02-30T00:00:00", "2024-05-01T00:00:00.",
                           "2024-05-01T00:00:00+0900", "2024-05-01T00:00:00 ", "yesterday"}) {
    engine::DateTime value;
    EXPECT_THROW(engine::json::read(Value(text), value, KeyMode::Strict), ReadError) << text;
  }
}

}  // namespace

namespace {

// A type that joins through the converter customisation point.
struct Point {
  int x = 0;
  int y = 0;
};

}  // namespace

// Has to stand in a namespace that encloses engine::json, so the unnamed namespace is closed
// before it and opened again after. It must also precede Shapes, whose describe makes use of it.
template <>
struct engine::json::Converter<Point> {
  static Value write(const Point& point) { return std::to_string(point.x) + "," + std::to_string(point.y); }
  static void read(const Value& json, Point& point) {
    // The string test comes first because get_ref throws on other types. sscanf returns how many
    // numbers it stored, so "1" gives 1 and is refused.
    if (!json.is_string() || std::sscanf(json.get_ref<const std::string&>().c_str(), "%d,%d", &point.x, &point.y) != 2) {
      throw ReadError("", "expected \"x,y\"");
    }
  }
};

namespace {

// Uses the converter both directly and inside a list, and an enum as a map key, which is written
// by its name.
struct Shapes {
  Point origin;
  std::vector<Point> corners;
  engine::Color32 fill;
  engine::Vector3 offset;
  engine::OrderedMap<eCost, int> prices;
  template <class Visitor>
  void describe(Visitor& v) {
    v("origin", origin);
    v("corners", corners);
    v("fill", fill);
    v("offset", offset);
    v("prices", prices);
  }
};

TEST(Json, ConvertersColoursVectorsAndEnumKeys) {
  Shapes shapes;
  shapes.origin = {1, 2};
  shapes.corners = {{3, 4}};
  shapes.fill = {255, 128, 0, 255};
  shapes.offset = {0.5f, -1.0f, 2.0f};
  shapes.prices.add(eCost::Heart, 5);
  std::string text = engine::json::dump(engine::json::write(shapes));
  EXPECT_EQ(text,
            R"({"origin":"1,2","corners":["3,4"],"fill":{"r":255,"g":128,"b":0,"a":255},)"
            R"("offset":{"x":0.5,"y":-1.0,"z":2.0},"prices":{"Heart":5}})");
  Shapes back;
  engine::json::read(engine::json::parse(text), back, KeyMode::Strict);
  EXPECT_EQ(back.origin.y, 2);
  EXPECT_EQ(back.corners.at(0).x, 3);
  EXPECT_EQ(back.fill, shapes.fill);
  EXPECT_EQ(back.offset, shapes.offset);
  EXPECT_EQ(*back.prices.find(eCost::Heart), 5);

  // One coordinate where two are needed, a colour component one past the largest byte value, 255,
  // and a map key that names no enum value.
  for (const char* bad : {R"({"origin":"1"})", R"({"fill":{"r":256}})", R"({"prices":{"Diamond":1}})"}) {
    Shapes target;
    EXPECT_THROW(engine::json::read(engine::json::parse(bad), target, KeyMode::Strict), ReadError) << bad;
  }
}

}  // namespace
