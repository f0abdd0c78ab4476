#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Json.h"

namespace Tamlib {

// A message of the game server's protocol, carried as one JSON object whose keys are the
// packet's field names. `pid` names the protocol; 0 means none, and such a request is never
// sent.
//
// A derived packet lists its own fields after its base's in describe() and overrides
// toJsonValue with `return engine::json::write(*this);`, so a packet handed over as its
// base still writes all its fields.
class Packet {
 public:
  virtual ~Packet() = default;

  int protocol() const { return pid; }
  virtual engine::json::Value toJsonValue() const { return engine::json::write(*this); }

  template <class Visitor>
  void describe(Visitor& v) {
    v("pid", pid);
  }

 protected:
  void setProtocol(int value) { pid = value; }

  int pid = 0;
};

// The base of every request.
class C2S : public Packet {
 public:
  engine::json::Value toJsonValue() const override { return engine::json::write(*this); }
};

// The base of every reply: `error` 0 is success, -1 any transport failure of a real server,
// other values the protocol's own.
class S2C : public Packet {
 public:
  int error = 0;

  bool isSuccess() const { return error == 0; }
  // A reply that carries only the error (its `pid` is 0).
  static std::shared_ptr<S2C> createError(int error) {
    auto reply = std::make_shared<S2C>();
    reply->error = error;
    return reply;
  }

  engine::json::Value toJsonValue() const override { return engine::json::write(*this); }

  template <class Visitor>
  void describe(Visitor& v) {
    Packet::describe(v);
    v("error", error);
  }
};

// A packet (or any described class) read from its JSON text; none when the text is JSON
// null. Keys the class does not list are ignored; malformed text or a value of the wrong
// kind throws engine::json::ReadError.
template <class T>
std::unique_ptr<T> readPacketJson(std::string_view text) {
  engine::json::Value json = engine::json::parse(text);
  if (json.is_null()) return nullptr;
  auto packet = std::make_unique<T>();
  engine::json::read(json, *packet, engine::json::KeyMode::Lenient);
  return packet;
}

}  // namespace Tamlib
