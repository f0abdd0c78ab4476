#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/services/HttpClient.h"
#include "engine/services/WebRequest.h"
#include "framework/core/server/RealProtocolParser.h"
#include "framework/core/server/Server.h"

namespace Tamlib {

// A client of a remote game server: posts each request's JSON to getUrl() and reads the
// reply into the class registered for its protocol id. A derived server gives the address
// and chooses the mode:
// - m_isHttps false: the engine's web request, waited for by a routine on the component;
//   the answer comes on the main thread, in a later frame;
// - m_isHttps and m_isHttpsAsync: the HTTP client without blocking; the answer comes on
//   the client's worker thread, so a callback that touches the game hands it to the main
//   thread first (engine::MainThread::post);
// - m_isHttps without m_isHttpsAsync: the HTTP client, blocking the calling (main) thread
//   for the whole exchange; the answer comes before process returns.
// With m_isCrypt the request body is {"data": <Base64 AES of the packet JSON>} and the
// whole reply body is Base64 cipher text; otherwise both are the plain packet JSON. Every
// failure (no address, an unreachable host, a status other than 200, an error text, an
// empty or unreadable reply, a failed encryption) answers once with an S2C of error -1; a
// reply of a protocol without a parser answers none. Nothing is retried and no time-out is
// set beyond the client's own.
class RealServer : public Server {
 public:
  // The body of an encrypted request.
  struct PacketData {
    std::string data;
    template <class Visitor>
    void describe(Visitor& v) {
      v("data", data);
    }
  };
  // What an asynchronous exchange remembers until its answer.
  struct RequestState {
    int protocolType = 0;
    Callback callback;
  };

  RealServer() = default;

  void process(int protocolType, std::string packet, engine::MonoBehaviour& component, Callback callback) override;

  // Decrypts the text when encryption is on, then reads it with the protocol's parser.
  virtual void recvSuccess(int protocol, std::string text, const Callback& callback);
  virtual void recvError(int statusCode, const Callback& callback);
  virtual void recvError(std::string_view error, const Callback& callback);
  // The server's address; none here, a derived server gives its endpoint.
  virtual std::string getUrl() const { return {}; }

  // Registers T as the reply class of the protocol; an id that has one keeps it.
  template <class T>
  void addProtocolParser(int protocol) {
    m_protocolParser.addParser<T>(protocol);
  }

 protected:
  std::shared_ptr<engine::HttpRequest> createRequest(std::int64_t contentLength) const;
  // The body text: the packet itself, or its encrypted form. Throws when encryption fails.
  std::string makePacketData(std::string_view packet) const;
  void processHttp(int protocolType, std::string packet, engine::MonoBehaviour& component, Callback callback);
  void asyncProcessHttps(int protocolType, std::string packet, Callback callback);
  void syncProcessHttps(int protocolType, std::string packet, Callback callback);
  engine::Routine coWaitForHttp(std::shared_ptr<engine::WebRequest> request, int protocolType, Callback callback);

  RealProtocolParser m_protocolParser;
  bool m_isHttpsAsync = true;
  bool m_isHttps = false;

 private:
  // How an HTTPS exchange ended: a body of status 200, another status, or a failure text.
  struct Outcome {
    std::optional<std::string> text;
    int status = 0;
    std::string error;
  };
  static Outcome readResponse(engine::HttpAsyncResult<engine::HttpResponse> result);
  // Answers once; outside any try, so a callback that throws is never answered again.
  void deliver(int protocolType, Outcome outcome, const Callback& callback);
};

}  // namespace Tamlib
