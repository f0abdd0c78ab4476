/*
 * Checks WebRequest against canned responses: a test registers answers by URL, constructs
 * requests, steps the Runtime and reads the outcome back. The response table is static and
 * outlives a test, so the fixture clears it both before and after. Answers arrive only as a test
 * steps or advances the clock.
 */
#include "engine/services/WebRequest.h"

#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"

namespace {

using engine::WebRequest;

class WebRequestTest : public ::testing::Test {
 protected:
  WebRequestTest() { WebRequest::clearResponses(); }
  ~WebRequestTest() override { WebRequest::clearResponses(); }
  engine::RuntimeScope scope;
};

TEST_F(WebRequestTest, ARequestAnswersInALaterFrameAfterItsLatency) {
  // The last field is the latency in seconds. Left out, the answer comes with the next step; a
  // negative one keeps the request pending until it is disposed.
  WebRequest::setResponse("https://a.example.com/now", {"", {'o', 'k'}});
  WebRequest::setResponse("https://a.example.com/slow", {"", {'s'}, 0.5});
  WebRequest::setResponse("https://a.example.com/never", {"", {'n'}, -1.0});
  WebRequest now("https://a.example.com/now");
  WebRequest slow("https://a.example.com/slow");
  WebRequest never("https://a.example.com/never");
  WebRequest unknown("https://unknown.example.com/");
  EXPECT_FALSE(now.isDone()) << "never in the frame it was sent";
  EXPECT_EQ(now.text(), "");

  engine::Runtime::step(0.25f);
  EXPECT_TRUE(now.isDone());
  EXPECT_EQ(now.text(), "ok");
  EXPECT_EQ(now.error(), "");
  EXPECT_TRUE(unknown.isDone());
  EXPECT_EQ(unknown.error(), "Cannot resolve destination host");
  EXPECT_FALSE(slow.isDone());

  // Two steps of 0.25 add up to exactly the 0.5 latency, and reaching it is enough.
  engine::Runtime::step(0.25f);
  EXPECT_TRUE(slow.isDone());
  engine::Runtime::advance(10.0f);
  EXPECT_FALSE(never.isDone());
  never.dispose();
  EXPECT_TRUE(never.isDone());
  EXPECT_EQ(never.text(), "") << "a disposed request has no answer";
}

TEST_F(WebRequestTest, PostsAreRecordedWithTheirHeadersAndBody) {
  WebRequest post("https://a.example.com/api", {{"Content-Type", "application/json"}}, {'{', '}'});
  WebRequest get("https://a.example.com/page");
  // Constructing a request already records it, so both are listed in that order without a step.
  std::vector<WebRequest::Sent> sent = WebRequest::sentRequests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].method, "POST");
  EXPECT_EQ(sent[0].headers, (std::vector<WebRequest::Header>{{"Content-Type", "application/json"}}));
  EXPECT_EQ(sent[0].body, (std::vector<std::uint8_t>{'{', '}'}));
  EXPECT_EQ(sent[1].method, "GET");
  EXPECT_EQ(sent[1].url, "https://a.example.com/page");
}

}  // namespace
