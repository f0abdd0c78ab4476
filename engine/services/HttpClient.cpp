/*
 * Serves HTTP requests from a table of scripted responses keyed by URL, without using a network. A
 * request looks up its URL when its stream or its response is asked for, and throws HttpException
 * if nothing is scripted. Body bytes written through the stream collect in the request, and
 * getResponse records them with the headers in the list of sent requests. The begin methods run
 * the same blocking calls on a worker thread and hand the result or the exception to the
 * completion. One mutex guards both the table and the list.
 */
#include "engine/services/HttpClient.h"

#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

namespace {

struct Registry {
  std::mutex mutex;
  std::map<std::string, HttpClient::Response, std::less<>> responses;
  std::vector<HttpClient::Sent> sent;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

// Returns a copy, so the caller can use the response after the lock is released, even if the table
// changes meanwhile.
std::optional<HttpClient::Response> scriptedResponse(const std::string& url) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  auto found = r.responses.find(url);
  if (found == r.responses.end()) return std::nullopt;
  return found->second;
}

class LocalResponse : public HttpResponse {
 public:
  LocalResponse(int status, std::string body) : m_status(status), m_body(std::move(body)) {}
  ~LocalResponse() override { close(); }
  int statusCode() const override { return m_status; }
  std::string readToEnd() override {
    if (m_closed) throw HttpException("The response stream is closed");
    // Moves the body out, so a second read before closing gives empty text, as a stream read to
    // its end would.
    return std::exchange(m_body, {});
  }
  void close() override { m_closed = true; }

 private:
  int m_status;
  std::string m_body;
  bool m_closed = false;
};

class LocalRequestStream : public HttpRequestStream {
 public:
  explicit LocalRequestStream(std::vector<std::uint8_t>& body) : m_body(body) {}
  ~LocalRequestStream() override { close(); }
  void write(std::span<const std::uint8_t> bytes) override {
    if (m_closed) throw HttpException("The request stream is closed");
    m_body.insert(m_body.end(), bytes.begin(), bytes.end());
  }
  void close() override { m_closed = true; }

 private:
  // Refers to the body inside the request, so the request must outlive this stream.
  std::vector<std::uint8_t>& m_body;
  bool m_closed = false;
};

class LocalRequest : public HttpRequest {
 public:
  using HttpRequest::HttpRequest;

  std::unique_ptr<HttpRequestStream> getRequestStream() override {
    // The result is not needed here; the call is made so that an unscripted URL throws before a
    // stream is handed out.
    connect();
    return std::make_unique<LocalRequestStream>(m_body);
  }

  std::unique_ptr<HttpResponse> getResponse() override {
    // Runs before the recording below, so a request whose URL has no response throws and never
    // appears among the sent ones.
    HttpClient::Response response = connect();
    {
      Registry& r = registry();
      std::lock_guard lock(r.mutex);
      // The body is copied as it stands now; bytes written later do not reach this record.
      r.sent.push_back({method, url(), contentType, contentLength, m_body});
    }
    return std::make_unique<LocalResponse>(response.status, std::move(response.body));
  }

 private:
  HttpClient::Response connect() const {
    std::optional<HttpClient::Response> response = scriptedResponse(url());
    if (!response) throw HttpException("Cannot resolve destination host");
    return *response;
  }

  std::vector<std::uint8_t> m_body;
};

// Runs a completion on its worker: what it throws is logged, as there is no caller to take it.
template <class Completion, class Result>
void complete(const Completion& completion, Result result) {
  try {
    completion(std::move(result));
  } catch (const std::exception& error) {
    Log::exception(error);
  } catch (...) {
    Log::error("HttpRequest: a completion threw");
  }
}

}  // namespace

void HttpRequest::beginGetRequestStream(StreamCompletion completion) {
  // The closure shares ownership of the request, because the worker calls into it and the stream
  // writes to its body after this method has returned.
  m_worker = Thread([self = shared_from_this(), completion = std::move(completion)] {
    std::unique_ptr<HttpRequestStream> stream;
    try {
      stream = self->getRequestStream();
    } catch (...) {
      // The exception travels to the completion as a result, since the caller of the begin method
      // is no longer there to catch it.
      complete(completion, HttpAsyncResult<HttpRequestStream>(std::current_exception()));
      return;
    }
    // Called outside the try block, which covers only the opening of the stream, so one run makes
    // one completion call.
    complete(completion, HttpAsyncResult<HttpRequestStream>(std::move(stream)));
  });
}

void HttpRequest::beginGetResponse(ResponseCompletion completion) {
  // Follows the same pattern as beginGetRequestStream and stores its thread in the same m_worker.
  m_worker = Thread([self = shared_from_this(), completion = std::move(completion)] {
    std::unique_ptr<HttpResponse> response;
    try {
      response = self->getResponse();
    } catch (...) {
      complete(completion, HttpAsyncResult<HttpResponse>(std::current_exception()));
      return;
    }
    complete(completion, HttpAsyncResult<HttpResponse>(std::move(response)));
  });
}

std::shared_ptr<HttpRequest> HttpClient::create(std::string url) {
  return std::make_shared<LocalRequest>(std::move(url));
}

void HttpClient::setResponse(std::string url, Response response) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  // A second response for the same URL replaces the first. Requests take the response found when
  // they connect, not when they are created.
  r.responses.insert_or_assign(std::move(url), std::move(response));
}

std::vector<HttpClient::Sent> HttpClient::sentRequests() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  return r.sent;
}

void HttpClient::clear() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  // Drops the scripts as well as the record, so URLs must be scripted again before further
  // requests can succeed.
  r.responses.clear();
  r.sent.clear();
}

}  // namespace engine
