#pragma once

#include <memory>
#include <string_view>

#include "framework/core/server/Packet.h"

namespace Tamlib {

// The local handler of one protocol of a virtual server: answers a request's JSON text with
// a reply, recording on its server (addUpdateDB) every database it changed. A reply of
// error 0 stores those databases; any other error leaves them as stored.
class Protocol {
 public:
  virtual ~Protocol() = default;

  // None here; a handler gives its reply.
  virtual std::shared_ptr<S2C> process(std::string_view packet) {
    (void)packet;
    return nullptr;
  }

  template <class T>
  std::unique_ptr<T> fromJson(std::string_view packet) const {
    return readPacketJson<T>(packet);
  }

 protected:
  Protocol() = default;
};

}  // namespace Tamlib
