/*
 * Checks how the server manager queues requests and hands them out, using a server that records
 * what it gets and answers within the same call. request() just queues; stepping the runtime sends
 * one packet per frame, so the recorded frame numbers reveal the pacing. The fixture supplies a
 * fresh runtime, and tests reach the manager through its shared instance.
 */
#include "framework/core/server/ServerManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/runtime/Time.h"
#include "tests/framework/core/server/ServerFixture.h"

namespace server_test {
namespace {

// Answers every request at once with error 0 and notes the frame it came in; protocol 13
// throws instead.
class RecordingServer : public Tamlib::Server {
 public:
  struct Taken {
    std::int64_t frame;
    int protocol;
    std::string packet;
  };
  // The packet is recorded before the throw, so a failed request counts as taken although it gets
  // no answer.
  void process(int protocolType, std::string packet, engine::MonoBehaviour&, Callback callback) override {
    taken.push_back({engine::Time::frameCount(), protocolType, std::move(packet)});
    if (protocolType == 13) throw std::runtime_error("the server is down");
    if (callback) callback(Tamlib::S2C::createError(0));
  }
  std::vector<Taken> taken;
};

class ServerManagerTest : public ServerTestBase {
 protected:
  TestServerManager& manager() { return *TestServerManager::instance(); }
  // Can be called repeatedly: the manager returns the server it already has for the type.
  RecordingServer& server() { return *manager().createServer<RecordingServer>(kVirtual, nullptr); }
};

TEST_F(ServerManagerTest, OneRequestLeavesThePerFrameInOrderAndProtocolZeroNever) {
  RecordingServer& recorder = server();
  Answers answers;
  // Each ping is destroyed at the end of its pass, before any frame runs, so request has to take
  // the packet's contents during the call.
  for (int pid : {1, 0, 2, 3}) {
    PingC2S ping(pid);
    manager().request(kVirtual, ping, answers.callback());
  }
  EXPECT_EQ(manager().pendingRequestCount(), 3u) << "protocol 0 is not queued";
  for (int frame = 0; frame < 5; ++frame) engine::Runtime::step(1.0f / 32.0f);

  ASSERT_EQ(recorder.taken.size(), 3u);
  EXPECT_EQ(recorder.taken[0].packet, R"({"pid":1})");
  for (std::size_t i = 0; i < recorder.taken.size(); ++i) {
    EXPECT_EQ(recorder.taken[i].protocol, static_cast<int>(i) + 1);
    // Consecutive frames, with no gap where the dropped protocol 0 stood between 1 and 2.
    EXPECT_EQ(recorder.taken[i].frame, recorder.taken[0].frame + static_cast<std::int64_t>(i));
  }
  EXPECT_EQ(answers.count(), 3u);
}

TEST_F(ServerManagerTest, AServerTypeNeverCreatedAnswersMinusOneInTheNextFrame) {
  // Creates the virtual server alone, which leaves the real type without one.
  server();
  Answers answers;
  PingC2S ping(5);
  PingC2S none(0);
  engine::LogCapture log;
  manager().request(kReal, ping, answers.callback());
  manager().request(kReal, none, answers.callback());
  EXPECT_EQ(answers.count(), 0u) << "never answered inside the request call";
  engine::Runtime::advance(0.25f);

  // Two requests but one answer: protocol 0 is dropped before the missing server matters.
  ASSERT_EQ(answers.count(), 1u);
  EXPECT_EQ(answers.reply()->error, -1);
  EXPECT_TRUE(log.contains(engine::LogType::Error, "no server of type 2")) << log.text();
}

TEST_F(ServerManagerTest, WhatAServerThrowsIsLoggedAndTheQueueMovesOn) {
  RecordingServer& recorder = server();
  Answers answers;
  PingC2S failing(13);
  PingC2S next(14);
  manager().request(kVirtual, failing, answers.callback());
  manager().request(kVirtual, next, answers.callback());
  engine::LogCapture log;
  engine::Runtime::step(1.0f / 32.0f);
  EXPECT_TRUE(log.contains(engine::LogType::Exception, "the server is down")) << log.text();
  EXPECT_EQ(manager().pendingRequestCount(), 1u);
  engine::Runtime::step(1.0f / 32.0f);
  ASSERT_EQ(recorder.taken.size(), 2u);
  // The one answer belongs to protocol 14; a request whose server throws gets none.
  EXPECT_EQ(answers.count(), 1u);
}

TEST_F(ServerManagerTest, ATypeKeepsItsFirstServer) {
  RecordingServer* first = &server();
  EXPECT_EQ(manager().createServer<RecordingServer>(kVirtual, nullptr), first);
  EXPECT_EQ(manager().getServer<RecordingServer>(kVirtual), first);
  // An unused type gives null; getServer does not create a server.
  EXPECT_EQ(manager().getServer<RecordingServer>(kReal), nullptr);
}

}  // namespace
}  // namespace server_test
