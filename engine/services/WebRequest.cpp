/*
 * Answers requests from a registry of responses keyed by exact address, and records each one sent.
 * A request takes its answer when constructed but shows it only once a later frame has come and
 * the response's latency has passed. The accessors check this themselves, so no update call is
 * needed. The registry is shared behind a mutex; the request objects have no lock of their own.
 */
#include "engine/services/WebRequest.h"

#include <map>
#include <mutex>

#include "engine/runtime/Time.h"

namespace engine {

namespace {

struct Registry {
  std::mutex mutex;
  std::map<std::string, WebRequest::Response, std::less<>> responses;
  std::vector<WebRequest::Sent> sent;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

// Records the request and takes the answer it will get.
WebRequest::Response send(WebRequest::Sent sent) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  // Looked up before the record is moved into the list, which takes the address with it.
  auto found = r.responses.find(sent.url);
  r.sent.push_back(std::move(sent));
  if (found == r.responses.end()) return {"Cannot resolve destination host", {}};
  // Copied while the lock is held, so later changes to the registry do not touch this request.
  return found->second;
}

}  // namespace

WebRequest::WebRequest(std::string url)
    : m_url(std::move(url)),
      m_sentFrame(Time::frameCount()),
      m_sentAt(Time::realtimeSinceStartupAsDouble()),
      m_response(send({"GET", m_url, {}, {}})) {}

WebRequest::WebRequest(std::string url, std::vector<Header> headers, std::vector<std::uint8_t> body)
    : m_url(std::move(url)),
      m_sentFrame(Time::frameCount()),
      m_sentAt(Time::realtimeSinceStartupAsDouble()),
      m_response(send({"POST", m_url, std::move(headers), std::move(body)})) {}

void WebRequest::resolve() const {
  // A negative latency means the request never completes by itself; only `dispose` ends it.
  if (m_done || m_disposed || m_response.latency < 0.0) return;
  if (Time::frameCount() <= m_sentFrame) return;
  // Sent at 2.0 s with a latency of 0.5, it is done from 2.5 s on, provided the frame has changed
  // too.
  if (Time::realtimeSinceStartupAsDouble() - m_sentAt < m_response.latency) return;
  m_done = true;
}

bool WebRequest::isDone() const {
  resolve();
  return m_done || m_disposed;
}

const std::string& WebRequest::error() const {
  static const std::string none;
  resolve();
  return m_done ? m_response.error : none;
}

const std::vector<std::uint8_t>& WebRequest::bytes() const {
  static const std::vector<std::uint8_t> none;
  resolve();
  return m_done ? m_response.body : none;
}

std::string WebRequest::text() const {
  const std::vector<std::uint8_t>& body = bytes();
  return std::string(body.begin(), body.end());
}

void WebRequest::dispose() {
  m_disposed = true;
  // References handed out earlier by `error` or `bytes` may point into this response, so their
  // contents change here.
  m_response = {};
}

// Returns the answer at once; applying any latency is left to the caller.
WebRequest::Response WebRequest::get(std::string_view url) {
  return send({"GET", std::string(url), {}, {}});
}

std::vector<WebRequest::Sent> WebRequest::sentRequests() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  return r.sent;
}

void WebRequest::setResponse(std::string url, Response response) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.responses.insert_or_assign(std::move(url), std::move(response));
}

void WebRequest::clearResponses() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.responses.clear();
  r.sent.clear();
}

}  // namespace engine
