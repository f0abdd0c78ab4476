#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/objects/MonoBehaviour.h"
#include "framework/core/server/Packet.h"

namespace Tamlib {

// The base of the servers a ServerManager hands requests to. A server answers each request
// through its callback, exactly once, with a reply or with none (a reply that no parser
// knows). Servers are held by shared pointers (the manager makes them so), so an answer
// that comes on another thread can keep its server alive.
class Server : public std::enable_shared_from_this<Server> {
 public:
  // The Base64 IV and key of the AES encryption of request and reply bodies.
  struct Crypt {
    std::string iv;
    std::string key;
  };
  using Callback = std::function<void(std::shared_ptr<S2C>)>;

  Server() = default;
  virtual ~Server() = default;
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  virtual void Dispose() { Dispose(true); }
  // Keeps a copy of the crypt when one is given.
  virtual void initialize(const Crypt* crypt) { setCrypt(crypt); }
  // A request with protocol id 0 is not valid.
  virtual bool isValidPacket(const C2S& packet) const { return packet.protocol() != 0; }
  // Answers the request (its JSON text) through the callback; `component` hosts whatever
  // frame-stepped waiting the server needs.
  virtual void process(int protocolType, std::string packet, engine::MonoBehaviour& component, Callback callback) {
    (void)protocolType, (void)packet, (void)component, (void)callback;
  }
  virtual void Dispose(bool disposing) { (void)disposing; }
  virtual void deleteAllDB() {}

  template <class T>
  std::unique_ptr<T> fromJson(std::string_view packet) const {
    return readPacketJson<T>(packet);
  }
  // The packet's compact JSON text.
  virtual std::string toJson(const Packet& packet) const;
  // Told of a reply's error code other than 0.
  virtual void outputError(int error) { (void)error; }
  // May adjust a request before it is checked and queued.
  virtual void preprocessPacket(C2S& packet) { (void)packet; }

  // AES of the text under the crypt; "" when there is no crypt or it fails (logged).
  std::string encrypt(std::string_view text) const;
  std::string decrypt(std::string_view text) const;

 protected:
  void setCrypt(const Crypt* crypt);

  std::optional<Crypt> m_crypt;
  // Turned on by a derived server to encrypt its bodies.
  bool m_isCrypt = false;
};

}  // namespace Tamlib
