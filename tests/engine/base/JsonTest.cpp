#include "engine/base/Json.h"

#include <gtest/gtest.h>

#include <span>

namespace {

using engine::json::KeyMode;
using engine::json::ReadError;
using engine::json::Value;

enum class eCost { Gold = 0, Heart = 1, Gem = 2 };
inline constexpr engine::EnumEntry<eCost> eCostNames[] = {
    {eCost::Gold, "Gold"}, {eCost::Heart, "Heart"}, {eCost::Gem, "Gem"}};
constexpr std::span<const engine::EnumEntry<eCost>> enumEntries(eCost) { return eCostNames; }

struct BaseRow {
  int id = 0;
  template <class Visitor>
  void describe(Visitor& v) {
    v("id", id);
  }
};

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
  row.labels.add(3, "three");
  row.labels.add(-1, "minus");
  EXPECT_EQ(engine::json::dump(engine::json::write(row)),
            R"({"id":7,"cost":"123456789012345678901234567890","costType":"Gem","nextIds":[1,2],)"
            R"("rate":0.1,"bonus":"0","limit":null,"name":"","tint":{"r":1.0,"g":0.5,"b":0.25,"a":1.0},)"
            R"("labels":{"3":"three","-1":"minus"}})");
}

}  // namespace
