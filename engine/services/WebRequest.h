#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The engine's web request: small downloads (pictures, store pages) and posts. This host has
// no network stack: a request answers what a test registered for its address, and otherwise
// fails as a device that cannot resolve the host does ("Cannot resolve destination host").
//
// `get` answers at once. An object is one request in flight: sent when it is made, it
// answers in a later frame (never in the frame it was sent), after the registered latency.
// Main thread only.
class WebRequest {
 public:
  struct Response {
    std::string error;  // empty on success
    std::vector<std::uint8_t> body;
    // Real seconds an object waits for this answer; negative: it never comes, as from a
    // server that does not answer.
    double latency = 0.0;
  };
  using Header = std::pair<std::string, std::string>;

  // A GET of the address.
  explicit WebRequest(std::string url);
  // A POST of the body with the headers.
  WebRequest(std::string url, std::vector<Header> headers, std::vector<std::uint8_t> body);
  virtual ~WebRequest() = default;
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // Whether the answer has come (or the request was disposed).
  bool isDone() const;
  // The failure text once done; "" on success and while running.
  const std::string& error() const;
  // The body once done, as bytes or as UTF-8 text; empty while running.
  const std::vector<std::uint8_t>& bytes() const;
  std::string text() const;
  // Gives the request up: it reads as done, without an answer.
  void dispose();

  static Response get(std::string_view url);

  // Tests: what was sent, oldest first (GETs of `get` and of objects, and POSTs).
  struct Sent {
    std::string method;
    std::string url;
    std::vector<Header> headers;
    std::vector<std::uint8_t> body;
  };
  static std::vector<Sent> sentRequests();
  // Tests: the answer for an address; `clearResponses` forgets them all and what was sent.
  static void setResponse(std::string url, Response response);
  static void clearResponses();

 private:
  void resolve() const;

  std::string m_url;
  std::int64_t m_sentFrame = 0;
  double m_sentAt = 0.0;
  mutable bool m_done = false;
  bool m_disposed = false;
  mutable Response m_response;
};

}  // namespace engine
