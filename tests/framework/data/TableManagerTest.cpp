/*
 * Checks how a table manager keeps tables under integer keys, reports finished loads and answers
 * lookups. load registers the table before it returns, while loadAsync returns a request and
 * registers nothing until completeNextRequest finishes it. The first callback given to initialize
 * receives the keys of loaded tables, which the tests collect to compare which loads were reported
 * and in what order.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "tests/framework/data/TableFixture.h"

namespace {

using namespace table_fixture;

TEST_F(TableTest, SynchronousLoadsRegisterAndAnswerLookups) {
  put("Table/StallTable", R"([{"id":1,"fieldId":4},{"id":2}])");
  put("Table/OtherTable", "[]");
  TestTableManager manager;
  std::vector<int> loaded;
  int done = 0;
  manager.initialize([&loaded](int key) { loaded.push_back(key); }, [&done] { ++done; });
  // The second callback belongs to initialize itself: it has run once before any table is loaded.
  EXPECT_EQ(done, 1);

  manager.load<StallTable>(7, "Table/StallTable", "", "");
  manager.load<OtherTable>(8, "Table/OtherTable", "", "");
  EXPECT_EQ(loaded, (std::vector<int>{7, 8}));
  EXPECT_EQ(manager.tableCount(), 2);
  ASSERT_NE(manager.getTable<StallTable>(7), nullptr);
  // The key is registered but the class differs, so the answer is null, as it is for a missing
  // row. An unregistered key throws instead, as key 9 does below.
  EXPECT_EQ(manager.getTable<OtherTable>(7), nullptr);
  EXPECT_EQ(manager.getRow<StallRow>(7, 1)->fieldId(), 4);
  EXPECT_EQ(manager.getRow<StallRow>(7, 3), nullptr);
  EXPECT_EQ(manager.getRow<OtherRow>(7, 1), nullptr);
  EXPECT_TRUE(manager.existRow(7, 2));
  EXPECT_EQ(manager.getRowCount(8), 0);
  EXPECT_FALSE(manager.getTable<OtherTable>(8)->isLoadFailed()) << "an empty array is a good, empty table";

  // Caught by hand because the message is checked too, which EXPECT_THROW alone does not allow.
  try {
    manager.getRow<StallRow>(9, 1);
    FAIL() << "an unregistered key throws";
  } catch (const Tamlib::TableKeyNotFound& error) {
    EXPECT_STREQ(error.what(), "Failed getTable(), 9 is not found");
  }
  EXPECT_THROW(manager.existRow(9, 1), Tamlib::TableKeyNotFound);
  // Key 7 is already taken, and a second load under it is refused rather than replacing the table.
  EXPECT_THROW(manager.load<StallTable>(7, "Table/StallTable", "", ""), std::invalid_argument);
}

TEST_F(TableTest, AsynchronousLoadsCompleteInIssueOrderParsedBeforeRegistered) {
  put("Table/A", R"([{"id":1}])");
  put("Table/Duplicate", R"([{"id":1},{"id":1}])");
  put("Table/Unknown", R"([{"id":1,"nope":0}])");
  put("Table/B", R"([{"id":2}])");
  TestTableManager manager;
  std::vector<int> loaded;
  manager.initialize([&loaded](int key) { loaded.push_back(key); }, nullptr);

  // A braced list is evaluated from left to right, so the requests are issued as 1, 7, 3, 4. The
  // keys are out of numeric order, which shows that the order of issue decides and not the key.
  std::vector<std::shared_ptr<engine::ResourceRequest>> requests = {
      manager.loadAsync<StallTable>(1, "Table/A", "", ""),
      manager.loadAsync<StallTable>(7, "Table/Duplicate", "", ""),
      manager.loadAsync<StallTable>(3, "Table/Unknown", "", ""),
      manager.loadAsync<StallTable>(4, "Table/B", "", ""),
  };
  EXPECT_EQ(manager.tableCount(), 0);

  engine::LogCapture log;
  std::vector<int> registeredPerFrame;
  while (engine::Resources::completeNextRequest()) registeredPerFrame.push_back(manager.tableCount());
  // Count after each request: A registers (1), Duplicate does not (still 1), Unknown registers as
  // an empty table (2), B registers (3).
  EXPECT_EQ(registeredPerFrame, (std::vector<int>{1, 1, 2, 3}));
  // Requests whose table failed must end as well, or code waiting for them would hang.
  for (const auto& request : requests) EXPECT_TRUE(request->isDone());

  // The duplicate table never registers; the unknown-key one registers empty but is not
  // reported as loaded.
  EXPECT_EQ(loaded, (std::vector<int>{1, 4}));
  try {
    manager.getTable<StallTable>(7);
    FAIL();
  } catch (const Tamlib::TableKeyNotFound& error) {
    EXPECT_STREQ(error.what(), "Failed getTable(), 7 is not found");
  }
  EXPECT_TRUE(log.contains(engine::LogType::Error, "Table Duplicate: duplicate row id 1")) << log.text();
  EXPECT_TRUE(log.contains(engine::LogType::Error, "Table Unknown")) << log.text();
  // The error names the place by row index and key, here the key "nope" in row 0.
  EXPECT_TRUE(log.contains(engine::LogType::Error, "[0].nope")) << log.text();
  EXPECT_EQ(manager.getRowCount(3), 0);
  // The table can be looked up despite the failure, so a caller has to ask isLoadFailed to tell it
  // from one that is empty by content.
  EXPECT_TRUE(manager.getTable<StallTable>(3)->isLoadFailed());
  EXPECT_EQ(manager.getRow<StallRow>(4, 2)->id(), 2);
}

TEST_F(TableTest, AMissingAssetGivesAnEmptyFailedTable) {
  TestTableManager manager;
  engine::LogCapture log;
  manager.load<StallTable>(1, "Table/Missing", "", "");
  auto request = manager.loadAsync<StallTable>(2, "Table/AlsoMissing", "", "");
  // One request is waiting, so a single call is enough to register table 2. A missing file still
  // registers an empty table, unlike a duplicate row id.
  engine::Resources::completeNextRequest();
  EXPECT_TRUE(manager.getTable<StallTable>(1)->isLoadFailed());
  EXPECT_EQ(manager.getRowCount(2), 0);
  EXPECT_TRUE(log.contains(engine::LogType::Error, "Table Missing: no such text asset")) << log.text();
  EXPECT_TRUE(log.contains(engine::LogType::Error, "Table AlsoMissing: no such text asset")) << log.text();
}

}  // namespace
