#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/services/Thread.h"

namespace engine {

// A request that could not be made: the host cannot be resolved or reached, the connection
// broke, or the server's certificate failed its check.
class HttpException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The body of a request, written before the response is asked for. Closing twice is harmless;
// the destructor closes.
class HttpRequestStream {
 public:
  virtual ~HttpRequestStream() = default;
  virtual void write(std::span<const std::uint8_t> bytes) = 0;
  virtual void close() = 0;
};

// A response of any status; its body is read once. The destructor closes.
class HttpResponse {
 public:
  virtual ~HttpResponse() = default;
  virtual int statusCode() const = 0;
  virtual std::string readToEnd() = 0;
  virtual void close() = 0;
};

// The outcome of an asynchronous step: `end` gives the stream or response, or throws what
// the step threw.
template <class T>
class HttpAsyncResult {
 public:
  explicit HttpAsyncResult(std::unique_ptr<T> value) : m_value(std::move(value)) {}
  explicit HttpAsyncResult(std::exception_ptr error) : m_error(std::move(error)) {}
  std::unique_ptr<T> end() {
    if (m_error) std::rethrow_exception(m_error);
    return std::move(m_value);
  }

 private:
  std::unique_ptr<T> m_value;
  std::exception_ptr m_error;
};

// One HTTP(S) exchange with request and response streams, used blocking or asynchronously.
// Set the method, content type and length, write the body to the request stream, close it,
// then take the response. A client behind this interface validates the server the standard
// way (chain of trust and host name) and offers no switch to skip it: a failed check is an
// HttpException like any other failure.
class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
 public:
  using StreamCompletion = std::function<void(HttpAsyncResult<HttpRequestStream>)>;
  using ResponseCompletion = std::function<void(HttpAsyncResult<HttpResponse>)>;

  explicit HttpRequest(std::string url) : m_url(std::move(url)) {}
  virtual ~HttpRequest() = default;
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  const std::string& url() const { return m_url; }
  std::string method = "GET";
  std::string contentType;
  std::int64_t contentLength = -1;

  // Blocking: each waits on the calling thread and throws HttpException on failure.
  virtual std::unique_ptr<HttpRequestStream> getRequestStream() = 0;
  virtual std::unique_ptr<HttpResponse> getResponse() = 0;

  // Without blocking: the step runs on a worker thread of the request, which then calls the
  // completion (also on failure, whose `end` throws); what a completion throws is logged.
  // The request lives until its completions have run.
  void beginGetRequestStream(StreamCompletion completion);
  void beginGetResponse(ResponseCompletion completion);

 private:
  std::string m_url;
  Thread m_worker;
};

// Makes requests. This host has no network stack: a request answers what a test registered
// for its address, and otherwise fails to connect as an unresolvable host does (an
// HttpException "Cannot resolve destination host").
class HttpClient {
 public:
  static std::shared_ptr<HttpRequest> create(std::string url);

  // Tests: the answer for an address.
  struct Response {
    int status = 200;
    std::string body;
  };
  static void setResponse(std::string url, Response response);
  // Tests: the exchanges that reached a response, oldest first.
  struct Sent {
    std::string method;
    std::string url;
    std::string contentType;
    std::int64_t contentLength = -1;
    std::vector<std::uint8_t> body;
  };
  static std::vector<Sent> sentRequests();
  // Forgets the answers and what was sent.
  static void clear();
};

}  // namespace engine
