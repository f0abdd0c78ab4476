/*
 * Checks through two small functions that HARBOUR_FAIL_IF leaves the function with the given value
 * and logs a repeated failure once until clearReportedFailures is called.
 */
#include "engine/base/FailIf.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"

namespace {

int priceOf(int id) {
  HARBOUR_FAIL_IF(id <= 0, -1, "Stall row {0} is missing", id);
  return id * 10;
}

void touch(bool broken, int& touched) {
  // The empty second argument makes the macro return without a value, as a void function needs.
  HARBOUR_FAIL_IF(broken, , "nothing to touch");
  ++touched;
}

TEST(FailIf, ReturnsTheNeutralValueAndLogsEachFailureOnce) {
  engine::clearReportedFailures();
  engine::LogCapture log;
  EXPECT_EQ(priceOf(3), 30);
  EXPECT_EQ(priceOf(0), -1);
  // Still returns -1, but adds no second log entry.
  EXPECT_EQ(priceOf(0), -1);
  EXPECT_EQ(priceOf(-2), -1);
  int touched = 0;
  touch(true, touched);
  touch(false, touched);
  EXPECT_EQ(touched, 1);

  EXPECT_EQ(log.count(engine::LogType::Error, "Stall row 0 is missing"), 1u) << log.text();
  EXPECT_EQ(log.count(engine::LogType::Error, "Stall row -2 is missing"), 1u);
  EXPECT_EQ(log.count(engine::LogType::Error, "nothing to touch"), 1u);

  engine::clearReportedFailures();
  priceOf(0);
  EXPECT_EQ(log.count(engine::LogType::Error, "Stall row 0 is missing"), 2u) << "reported again once cleared";
}

}  // namespace
