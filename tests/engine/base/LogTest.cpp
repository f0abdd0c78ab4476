#include "engine/base/Log.h"

#include <gtest/gtest.h>

namespace {

TEST(LogTest, CaptureCollectsByTypeAndRestoresOnExit) {
  engine::LogCapture outer;
  {
    engine::LogCapture inner;
    engine::Log::warning("disk almost full");
    engine::Log::error("save failed: UserDB");
    EXPECT_EQ(inner.count(engine::LogType::Warning), 1u);
    EXPECT_TRUE(inner.contains(engine::LogType::Error, "UserDB"));
    EXPECT_FALSE(inner.contains(engine::LogType::Log, "UserDB"));
  }
  engine::Log::log("after");
  EXPECT_EQ(outer.entries().size(), 1u);
  EXPECT_EQ(outer.entries()[0].message, "after");
}

TEST(LogTest, DisabledLogWritesNothing) {
  engine::LogCapture capture;
  engine::Log::setEnabled(false);
  engine::Log::error("hidden");
  engine::Log::setEnabled(true);
  EXPECT_TRUE(capture.entries().empty());
}

}  // namespace
