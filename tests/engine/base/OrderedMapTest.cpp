/*
 * Pins down a map that iterates in insertion order yet finds entries by key, including how
 * positions survive an erase and how repeated or absent keys are reported.
 */
#include "engine/base/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Map = engine::OrderedMap<int, std::string>;

std::string order(const Map& map) {
  std::string text;
  for (const auto& [key, value] : map) text += std::to_string(key) + "=" + value + " ";
  return text;
}

TEST(OrderedMap, KeepsInsertionOrderThroughErasesAndReplacements) {
  Map map;
  map.add(5, "a");
  map.add(1, "b");
  map.add(3, "c");
  map.add(2, "d");
  // Erasing key 1 moves keys 3 and 2 one place forward; erasing it again reports false and changes
  // nothing.
  EXPECT_TRUE(map.erase(1));
  EXPECT_FALSE(map.erase(1));
  map.set(5, "A");   // replaced in place
  map[7] = "e";      // new keys go last
  EXPECT_EQ(order(map), "5=A 3=c 2=d 7=e ");
  // The index still finds every entry after the shift.
  for (int key : {5, 3, 2, 7}) EXPECT_NE(map.find(key), nullptr) << key;
  EXPECT_EQ(*map.find(2), "d");
  EXPECT_EQ(map.size(), 4u);
}

TEST(OrderedMap, AddRefusesDuplicatesAndLookupsOfAbsentKeysAreSafe) {
  Map map{{1, "one"}};
  EXPECT_THROW(map.add(1, "again"), std::invalid_argument);
  // Where add() throws on a repeated key, tryAdd() returns false, and the stored "one" stays.
  EXPECT_FALSE(map.tryAdd(1, "again"));
  EXPECT_TRUE(map.tryAdd(2, "two"));
  EXPECT_EQ(map.at(1), "one");
  EXPECT_THROW(map.at(9), std::out_of_range);
  EXPECT_EQ(map.find(9), nullptr);
  EXPECT_FALSE(map.contains(9));
  map.clear();
  EXPECT_TRUE(map.empty());
  EXPECT_FALSE(map.contains(1));
}

}  // namespace
