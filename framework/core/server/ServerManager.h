#pragma once

#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "framework/core/server/Server.h"
#include "framework/core/singletons/MonoSingleton.h"

namespace Tamlib {

// Queues requests and hands one per frame to the server of the request's type, so a burst
// of requests is spread over as many frames. T derives from ServerManager<T>.
//
// A request with protocol id 0 is dropped unanswered. Every other request is answered once
// through its callback, later than the request call: by its server, or with error -1
// (logged) when no server of its type was created. What a server (or a callback) throws
// while a request is taken is logged and goes no further; the request is gone either way.
template <class T>
class ServerManager : public MonoSingleton<T> {
 public:
  enum class eType { Virtual = 1, Real = 2 };

  struct Request {
    int protocol = 0;
    std::string packet;  // the request's JSON text
    int serverType = 0;
    Server::Callback callback;
  };

  virtual void initialize() {}

  // Creates an S, initialises it with the crypt and registers it under the type; a type
  // that has a server keeps it. The server of the type when it is an S, else null.
  template <class S>
  S* createServer(int type, const Server::Crypt* crypt) {
    if (!m_servers.contains(type)) {
      auto server = std::make_shared<S>();
      // Registered only once ready: a server whose set-up throws is never used.
      server->initialize(crypt);
      m_servers.emplace(type, std::move(server));
    }
    return getServer<S>(type);
  }

  template <class S>
  S* getServer(int type) const {
    auto found = m_servers.find(type);
    return found == m_servers.end() ? nullptr : dynamic_cast<S*>(found->second.get());
  }

  virtual void request(int serverType, C2S& packet, Server::Callback callback) {
    auto found = m_servers.find(serverType);
    if (found == m_servers.end()) {
      // Answered -1 by the frame step, as any request is answered after this call.
      if (packet.protocol() != 0) m_requests.push_back({packet.protocol(), {}, serverType, std::move(callback)});
      return;
    }
    Server& server = *found->second;
    server.preprocessPacket(packet);
    if (!server.isValidPacket(packet)) return;
    m_requests.push_back({packet.protocol(), server.toJson(packet), serverType, std::move(callback)});
  }

  void deleteAllDB() {
    for (auto& [type, server] : m_servers) server->deleteAllDB();
  }

  std::size_t pendingRequestCount() const { return m_requests.size(); }

  // The frame step: the first queued request goes to its server.
  void update() override {
    if (m_requests.empty()) return;
    // Out of the queue first: answering may queue further requests.
    Request next = std::move(m_requests.front());
    m_requests.pop_front();
    auto found = m_servers.find(next.serverType);
    // Held here too: a server stays alive while it takes the request.
    std::shared_ptr<Server> server = found == m_servers.end() ? nullptr : found->second;
    try {
      if (server) {
        server->process(next.protocol, std::move(next.packet), *this, std::move(next.callback));
      } else {
        engine::Log::error("ServerManager: no server of type " + std::to_string(next.serverType) +
                           " for protocol " + std::to_string(next.protocol));
        if (next.callback) next.callback(S2C::createError(-1));
      }
    } catch (const std::exception& error) {
      engine::Log::exception(error);
    } catch (...) {
      engine::Log::error("ServerManager: a server threw while taking protocol " + std::to_string(next.protocol));
    }
  }

 protected:
  ServerManager() = default;

 private:
  std::deque<Request> m_requests;
  std::map<int, std::shared_ptr<Server>> m_servers;
};

}  // namespace Tamlib
