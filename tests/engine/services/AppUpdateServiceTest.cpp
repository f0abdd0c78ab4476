/*
 * Runs the update service through each scripted answer and counts how often the callback fires and
 * what it receives. A test opens a RuntimeScope, chooses a script, makes a request and then steps
 * the runtime, because the answer comes from a later frame and not from the request itself. The
 * script, the queued answer and the request count are engine-wide state, so a runtime reset puts
 * all three back.
 */
#include "engine/services/AppUpdateService.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/runtime/Runtime.h"

namespace {

using Script = engine::AppUpdateService::Script;

struct AnswerCase {
  const char* name;
  Script script;
  bool answers;
  bool succeeded;
  bool updateAvailable;
};

TEST(AppUpdateServiceTest, EachScriptAnswersOnceInTheNextFrameOrNever) {
  const AnswerCase cases[] = {
      {"no update, the default", Script::NoUpdate, true, true, false},
      {"an update", Script::UpdateAvailable, true, true, true},
      {"a failed request", Script::Failure, true, false, false},
      {"a store that never answers", Script::Never, false, false, false},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::RuntimeScope scope;
    // The default row sets no script, so it checks what a fresh scope starts with.
    if (c.script != Script::NoUpdate) engine::AppUpdateService::setScript(c.script);
    int answers = 0;
    std::optional<engine::AppUpdateService::Info> info;
    engine::AppUpdateService::requestUpdateInfo([&](const engine::AppUpdateService::Info& answer) {
      ++answers;
      info = answer;
    });
    EXPECT_EQ(answers, 0);  // never inside the request
    // Thirty frames leave room for a wrong second answer to raise the count above 1, and for the
    // silent script to show that it stays silent.
    for (int frame = 0; frame < 30; ++frame) engine::Runtime::step(1.0f / 32.0f);
    EXPECT_EQ(answers, c.answers ? 1 : 0);
    if (c.answers && info) {
      EXPECT_EQ(info->succeeded, c.succeeded);
      EXPECT_EQ(info->updateAvailable, c.updateAvailable);
    }
    // A request is counted even when its script never answers it.
    EXPECT_EQ(engine::AppUpdateService::requestCount(), 1);
  }
}

TEST(AppUpdateServiceTest, AResetDropsTheScriptAndAnAnswerStillQueued) {
  engine::RuntimeScope scope;
  engine::AppUpdateService::setScript(Script::UpdateAvailable);
  int answers = 0;
  engine::AppUpdateService::requestUpdateInfo([&](const engine::AppUpdateService::Info&) { ++answers; });
  engine::Runtime::reset();
  engine::Runtime::step(1.0f / 32.0f);
  EXPECT_EQ(answers, 0);

  std::optional<engine::AppUpdateService::Info> info;
  engine::AppUpdateService::requestUpdateInfo([&](const engine::AppUpdateService::Info& answer) { info = answer; });
  engine::Runtime::step(1.0f / 32.0f);
  ASSERT_TRUE(info);
  EXPECT_FALSE(info->updateAvailable);
  // Two requests were made in this test, but the reset between them put the count back to zero.
  EXPECT_EQ(engine::AppUpdateService::requestCount(), 1);
}

}  // namespace
