/*
 * Sends requests through the server manager to a real server whose network answers are scripted,
 * in three modes: the engine's own request, blocking HTTPS and HTTPS on a worker thread. A test
 * scripts an answer for the URL, creates a server in one mode, sends a ping, then checks the
 * recorded request and what the callback received. The manager keeps the first server created for
 * a type, so tests that loop over modes open a new runtime scope and clear both scripted clients
 * in each pass.
 */
#include "framework/core/server/RealServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "framework/core/codec/AES.h"
#include "tests/framework/core/server/ServerFixture.h"

namespace server_test {
namespace {

// Scripted answers are looked up by this URL, so it has to be the same one the server returns from
// getUrl.
constexpr const char* kUrl = "https://game.example.com/api";

// A reply with one field of its own. describe visits the base fields first, so the common ones
// such as the error are read and written together with value.
class ValueS2C : public Tamlib::S2C {
 public:
  int value = 0;
  engine::json::Value toJsonValue() const override { return engine::json::write(*this); }
  template <class Visitor>
  void describe(Visitor& v) {
    S2C::describe(v);
    v("value", value);
  }
};

// A second reply type, registered for a protocol that is already taken to show which parser wins.
class OtherS2C : public Tamlib::S2C {
 public:
  engine::json::Value toJsonValue() const override { return engine::json::write(*this); }
};

// A real server at kUrl in the mode a derived server would choose.
class TestRealServer : public Tamlib::RealServer {
 public:
  // Registered during construction, so this parser for protocol 7 comes before any that a test
  // adds later.
  TestRealServer() { addProtocolParser<ValueS2C>(7); }
  // Call this before the first request, since the flags decide how a request is sent.
  void configure(bool https, bool async, bool crypt) {
    m_isHttps = https;
    m_isHttpsAsync = async;
    m_isCrypt = crypt;
  }
  std::string getUrl() const override { return kUrl; }
  using RealServer::addProtocolParser;
};

// https selects HttpClient over WebRequest, and async moves the HTTPS call to a worker thread.
struct Mode {
  const char* name;
  bool https;
  bool async;
};
// The order matters: tests that need a single mode take the blocking one as kModes[1].
constexpr Mode kModes[] = {{"EngineRequest", false, false}, {"HttpsBlocking", true, false}, {"HttpsAsync", true, true}};

class RealServerTest : public ServerTestBase {
 protected:
  // The key and IV are handed over even when crypt is false, so the flag alone decides whether
  // bodies are encrypted.
  TestRealServer* makeServer(const Mode& mode, bool crypt) {
    auto* server = TestServerManager::instance()->createServer<TestRealServer>(kReal, &kCrypt);
    server->configure(mode.https, mode.async, crypt);
    return server;
  }
  // Hands the request over and waits for its answer: frames for the engine request, wall
  // time for the worker thread.
  void send(const Mode& mode, Tamlib::C2S& packet, Answers& answers) {
    // This call just queues the packet; the frame stepped next passes it to the server.
    TestServerManager::instance()->request(kReal, packet, answers.callback());
    engine::Runtime::step(1.0f / 32.0f);
    // Stops as soon as an answer arrives, after at most 8 more frames.
    for (int frame = 0; frame < 8 && answers.count() == 0; ++frame) engine::Runtime::step(1.0f / 32.0f);
    // Frames do not drive the worker thread, so its answer is awaited in real time.
    if (mode.async) answers.waitForFirst();
    // Room for a second answer, which must never come.
    engine::Runtime::advance(0.25f);
    if (mode.async) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
};

TEST_F(RealServerTest, EncryptedRequestIsOneDataKeyAndTheReplyIsDecryptedWhole) {
  const std::string reply = R"({"pid":7,"error":0,"value":5})";
  for (const Mode& mode : kModes) {
    SCOPED_TRACE(mode.name);
    engine::RuntimeScope fresh;
    engine::WebRequest::clearResponses();
    engine::HttpClient::clear();
    // Encrypted with the same key and IV the server gets, so the reply decodes to the JSON above.
    std::string cipherReply = Tamlib::AES::Encode(reply, kIv, kKey);
    // Both clients are scripted alike; the mode decides which one is asked.
    engine::WebRequest::setResponse(kUrl, {"", {cipherReply.begin(), cipherReply.end()}});
    engine::HttpClient::setResponse(kUrl, {200, cipherReply});
    makeServer(mode, true);

    PingC2S ping(7);
    Answers answers;
    send(mode, ping, answers);

    std::string body;
    // Both HTTPS modes leave their request in HttpClient, and the remaining mode leaves it in
    // WebRequest.
    if (mode.https) {
      ASSERT_EQ(engine::HttpClient::sentRequests().size(), 1u);
      engine::HttpClient::Sent sent = engine::HttpClient::sentRequests()[0];
      EXPECT_EQ(sent.method, "POST");
      EXPECT_EQ(sent.contentType, "application/json");
      EXPECT_EQ(sent.contentLength, static_cast<std::int64_t>(sent.body.size()));
      body.assign(sent.body.begin(), sent.body.end());
    } else {
      ASSERT_EQ(engine::WebRequest::sentRequests().size(), 1u);
      engine::WebRequest::Sent sent = engine::WebRequest::sentRequests()[0];
      EXPECT_EQ(sent.method, "POST");
      EXPECT_EQ(sent.headers, (std::vector<engine::WebRequest::Header>{{"Content-Type", "application/json"}}));
      body.assign(sent.body.begin(), sent.body.end());
    }
    engine::json::Value json = engine::json::parse(body);
    ASSERT_TRUE(json.is_object()) << body;
    ASSERT_EQ(json.size(), 1u) << body;
    ASSERT_TRUE(json.contains("data") && json["data"].is_string()) << body;
    // The packet, pid included, must travel inside the encrypted text, with data as the sole key
    // outside.
    EXPECT_EQ(Tamlib::AES::Decode(json["data"].get<std::string>(), kIv, kKey), R"({"pid":7})");

    ASSERT_EQ(answers.count(), 1u);
    auto value = std::dynamic_pointer_cast<ValueS2C>(answers.reply());
    ASSERT_TRUE(value);
    EXPECT_EQ(value->protocol(), 7);
    EXPECT_TRUE(value->isSuccess());
    EXPECT_EQ(value->value, 5);
  }
}

TEST_F(RealServerTest, PlainBodiesWithoutCrypt) {
  engine::HttpClient::setResponse(kUrl, {200, R"({"pid":7,"error":4,"value":9})"});
  makeServer(kModes[1], false);
  PingC2S ping(7);
  Answers answers;
  send(kModes[1], ping, answers);
  ASSERT_EQ(engine::HttpClient::sentRequests().size(), 1u);
  std::vector<std::uint8_t> body = engine::HttpClient::sentRequests()[0].body;
  // Without crypt the packet is the body itself, with no data wrapper.
  EXPECT_EQ(std::string(body.begin(), body.end()), R"({"pid":7})");
  auto value = std::dynamic_pointer_cast<ValueS2C>(answers.reply());
  ASSERT_TRUE(value);
  EXPECT_EQ(value->error, 4) << "a protocol's own error comes through";
  EXPECT_EQ(value->value, 9);
}

TEST_F(RealServerTest, EveryFailureAnswersMinusOneOnceInTheModesOwnWay) {
  struct Situation {
    const char* name;
    std::function<void()> script;
  };
  // Each script sets up both clients, so one situation serves all modes. The 204 case carries a
  // readable body on purpose: a status other than 200 must fail whatever the body says.
  const Situation situations[] = {
      {"StatusNot200",
       [] {
         engine::WebRequest::setResponse(kUrl, {"HTTP/1.1 503 Service Unavailable", {'{', '}'}});
         engine::HttpClient::setResponse(kUrl, {204, R"({"pid":7,"error":0,"value":1})"});
       }},
      {"EmptyBody",
       [] {
         engine::WebRequest::setResponse(kUrl, {"", {}});
         engine::HttpClient::setResponse(kUrl, {200, ""});
       }},
      {"UnreadableBody",
       [] {
         engine::WebRequest::setResponse(kUrl, {"", {'{', 'x'}});
         engine::HttpClient::setResponse(kUrl, {200, "{x"});
       }},
      {"RealServerAddress", [] {}},  // nothing answers for it here
  };
  const std::thread::id mainThread = std::this_thread::get_id();
  for (const Mode& mode : kModes) {
    for (const Situation& situation : situations) {
      SCOPED_TRACE(std::string(mode.name) + "/" + situation.name);
      engine::RuntimeScope fresh;
      engine::WebRequest::clearResponses();
      // The last situation scripts nothing, so an answer left over from the pass before would make
      // it succeed.
      engine::HttpClient::clear();
      situation.script();
      makeServer(mode, false);

      PingC2S ping(7);
      Answers answers;
      engine::LogCapture log;
      send(mode, ping, answers);

      ASSERT_EQ(answers.count(), 1u);
      ASSERT_TRUE(answers.reply());
      EXPECT_EQ(answers.reply()->error, -1);
      // Protocol 0 instead of 7 shows that the reply was made locally and not parsed from a body.
      EXPECT_EQ(answers.reply()->protocol(), 0);
      // One comparison covers both rules: async answers come on another thread, the other modes
      // answer on the main thread.
      EXPECT_EQ(answers.thread() == mainThread, !mode.async);
      EXPECT_TRUE(log.contains(engine::LogType::Warning, "request failed")) << log.text();
    }
  }
}

TEST_F(RealServerTest, ReplyOfAProtocolWithoutParserIsNoneAndTheFirstParserStays) {
  engine::HttpClient::setResponse(kUrl, {200, R"({"pid":8,"error":0})"});
  TestRealServer* server = makeServer(kModes[1], false);
  server->addProtocolParser<OtherS2C>(7);  // 7 keeps ValueS2C

  PingC2S unknown(8);
  Answers none;
  send(kModes[1], unknown, none);
  ASSERT_EQ(none.count(), 1u);
  // The callback still runs, but with null. Callers therefore have to tell an unknown protocol
  // from a failed request, which brings a reply with error -1.
  EXPECT_EQ(none.reply(), nullptr);

  engine::HttpClient::setResponse(kUrl, {200, R"({"pid":7,"error":0,"value":3})"});
  PingC2S known(7);
  Answers value;
  send(kModes[1], known, value);
  EXPECT_TRUE(std::dynamic_pointer_cast<ValueS2C>(value.reply()));
}

}  // namespace
}  // namespace server_test
