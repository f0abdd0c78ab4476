#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <type_traits>

#include "framework/core/server/Packet.h"

namespace Tamlib {

// The reply class of each protocol id: turns a reply's JSON text into that class. Parsers
// are registered while the server is set up, before its first request; reading is then
// safe from any thread.
class RealProtocolParser {
 public:
  // Reads the text into a T given as its reply base; none when the text is JSON null.
  template <class T>
  struct Parser {
    static_assert(std::is_base_of_v<S2C, T>, "a reply class derives from S2C");
    std::shared_ptr<S2C> operator()(std::string_view json) const { return readPacketJson<T>(json); }
  };

  // Adds a parser for T under the id; an id that has one keeps it (false).
  template <class T>
  bool addParser(int protocol) {
    return m_parsers.try_emplace(protocol, Parser<T>{}).second;
  }

  // The reply read by the id's parser; none for an id without one. Malformed text throws
  // engine::json::ReadError.
  std::shared_ptr<S2C> fromJson(int protocol, std::string_view json) const {
    auto found = m_parsers.find(protocol);
    if (found == m_parsers.end()) return nullptr;
    return found->second(json);
  }

 private:
  std::map<int, std::function<std::shared_ptr<S2C>(std::string_view)>> m_parsers;
};

}  // namespace Tamlib
