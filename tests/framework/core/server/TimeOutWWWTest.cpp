/*
 * Polls a web request that has a time limit once per simulated half-second frame and notes the
 * check at which it stops waiting. The scripted answer and the time scale are set before the
 * request is made, and a fresh runtime per case keeps the clocks apart.
 */
#include "framework/core/server/TimeOutWWW.h"

#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/services/WebRequest.h"

namespace {

constexpr const char* kPage = "https://store.example.com/page";

TEST(TimeOutWWW, TimesOutOnTheFirstCheckPastTheLimitOfScaledTime) {
  struct Case {
    const char* name;
    float timeout;
    float timeScale;
    double latency;     // of the answer; negative: never
    int stopsAtCheck;   // 0: still waiting after 100 checks
    bool timedOut;
  };
  // With 0.5 s frames the 11th check has summed exactly 5.0 s, which is not yet past the limit, so
  // the wait ends one check later.
  const Case cases[] = {
      {"FiveSeconds", 5.0f, 1.0f, -1.0, 12, true},  // 5.5 s summed at the 12th check
      {"TimeScaleZero", 5.0f, 0.0f, -1.0, 0, false},
      {"NoLimit", 0.0f, 1.0f, -1.0, 0, false},
      {"AnsweredInTime", 5.0f, 1.0f, 1.0, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::RuntimeScope scope;
    engine::WebRequest::clearResponses();
    engine::WebRequest::setResponse(kPage, {"", {'o', 'k'}, c.latency});
    engine::Time::setTimeScale(c.timeScale);
    Tamlib::TimeOutWWW request(kPage, c.timeout);
    int stoppedAt = 0;
    for (int check = 1; check <= 100; ++check) {
      engine::Runtime::step(0.5f);
      if (!request.keepWaiting()) {
        stoppedAt = check;
        break;
      }
    }
    EXPECT_EQ(stoppedAt, c.stopsAtCheck);
    EXPECT_EQ(request.timedOut(), c.timedOut);
    if (c.timedOut) {
      EXPECT_FALSE(request.keepWaiting()) << "a timed-out request stays so";
      EXPECT_TRUE(request.timedOut());
    }
  }
  engine::WebRequest::clearResponses();
}

}  // namespace
