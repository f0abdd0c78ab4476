/*
 * Exercises the HTTP client against canned responses, first with blocking calls and then with a
 * callback completed on a worker thread. A request is created for an address, its body goes
 * through a stream that is closed before the response is read, and the client keeps a record of
 * what was sent. An address without a canned response acts as an unknown host.
 */
#include "engine/services/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <thread>

namespace {

using engine::HttpClient;

// Responses and sent requests are held statically by the client, so they are cleared on both sides
// of each test.
class HttpClientTest : public ::testing::Test {
 protected:
  HttpClientTest() { HttpClient::clear(); }
  ~HttpClientTest() override { HttpClient::clear(); }
};

std::vector<std::uint8_t> bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST_F(HttpClientTest, ABlockingExchangeSendsTheBodyAndReadsTheResponse) {
  HttpClient::setResponse("https://a.example.com/api", {201, "made"});
  std::shared_ptr<engine::HttpRequest> request = HttpClient::create("https://a.example.com/api");
  request->method = "POST";
  request->contentType = "text/plain";
  // The length covers both writes below, 3 + 2 bytes.
  request->contentLength = 5;
  std::unique_ptr<engine::HttpRequestStream> stream = request->getRequestStream();
  stream->write(bytes("hel"));
  stream->write(bytes("lo"));
  stream->close();
  EXPECT_THROW(stream->write(bytes("!")), engine::HttpException) << "a closed stream takes nothing";
  std::unique_ptr<engine::HttpResponse> response = request->getResponse();
  EXPECT_EQ(response->statusCode(), 201);
  EXPECT_EQ(response->readToEnd(), "made");

  ASSERT_EQ(HttpClient::sentRequests().size(), 1u);
  HttpClient::Sent sent = HttpClient::sentRequests()[0];
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.contentType, "text/plain");
  EXPECT_EQ(sent.contentLength, 5);
  // The two writes arrive joined as one body, without the byte refused after the close.
  EXPECT_EQ(sent.body, bytes("hello"));
}

TEST_F(HttpClientTest, AnUnknownHostFailsToConnectBlockingOrNot) {
  std::shared_ptr<engine::HttpRequest> request = HttpClient::create("https://unknown.example.com/");
  EXPECT_THROW(request->getRequestStream(), engine::HttpException);

  // Shared with the worker, which may still be finishing when the test has its answer.
  auto failure = std::make_shared<std::promise<std::pair<std::string, std::thread::id>>>();
  std::future<std::pair<std::string, std::thread::id>> answer = failure->get_future();
  // Here the failure does not come out of the begin call: end() rethrows it on the worker, where
  // it must be caught and handed over through the promise.
  request->beginGetRequestStream([failure](engine::HttpAsyncResult<engine::HttpRequestStream> result) {
    try {
      result.end();
      // An empty text stands for an unexpected success and fails the comparison below.
      failure->set_value({"", std::this_thread::get_id()});
    } catch (const engine::HttpException& error) {
      failure->set_value({error.what(), std::this_thread::get_id()});
    }
  });
  // The time limit turns a lost callback into a failure; without it, get() would block for good.
  ASSERT_EQ(answer.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  auto [text, thread] = answer.get();
  EXPECT_EQ(text, "Cannot resolve destination host");
  EXPECT_NE(thread, std::this_thread::get_id()) << "completed on a worker";
}

}  // namespace
