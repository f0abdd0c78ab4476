/*
 * Checks the static logger through captures that record its lines in memory. Captures nest: the
 * newest one takes every line until its scope ends, then the one before it resumes. Turning
 * logging off silences both the capture and the subscribers, so each test that does it turns
 * logging back on before its assertions.
 */
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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

TEST(LogTest, SubscribersHearEveryLineOnceAndNotTheirOwn) {
  engine::LogCapture capture;
  std::vector<std::pair<std::string, engine::LogType>> heard;
  // The lambda writes to the log from inside a notification, which would recurse without end if
  // subscribers were told about it.
  engine::Log::ListenerId id =
      engine::Log::addListener([&heard](std::string_view message, std::string_view stack, engine::LogType type) {
        EXPECT_EQ(stack, "");
        heard.emplace_back(std::string(message), type);
        engine::Log::log("heard it");  // reaches the sink, not the subscribers
      });
  engine::Log::warning("low fuel");
  engine::Log::write(engine::LogType::Assert, "stall id");
  engine::Log::setEnabled(false);
  engine::Log::error("hidden");
  engine::Log::setEnabled(true);
  engine::Log::removeListener(id);
  engine::Log::error("after");

  EXPECT_EQ(heard, (std::vector<std::pair<std::string, engine::LogType>>{{"low fuel", engine::LogType::Warning},
                                                                          {"stall id", engine::LogType::Assert}}));
  // Two lines were heard, so the nested write ran twice; neither "hidden" nor "after" added a
  // third.
  EXPECT_EQ(capture.count(engine::LogType::Log, "heard it"), 2u);
}

}  // namespace
