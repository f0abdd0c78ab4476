/*
 * Turns packets into JSON and bodies into AES text, folding every encryption failure into an empty
 * string.
 */
#include "framework/core/server/Server.h"

#include "engine/base/Log.h"
#include "framework/core/codec/AES.h"

namespace Tamlib {

std::string Server::toJson(const Packet& packet) const { return engine::json::dump(packet.toJsonValue()); }

void Server::setCrypt(const Crypt* crypt) {
  // A null crypt leaves an earlier one in place rather than clearing it.
  if (crypt) m_crypt = *crypt;
}

std::string Server::encrypt(std::string_view text) const {
  if (!m_crypt) {
    engine::Log::error("Server: no crypt is set to encrypt with");
    return {};
  }
  // Callers can't tell a failure from a genuinely empty result.
  return AES::tryEncode(text, m_crypt->iv, m_crypt->key).value_or(std::string());
}

std::string Server::decrypt(std::string_view text) const {
  if (!m_crypt) {
    engine::Log::error("Server: no crypt is set to decrypt with");
    return {};
  }
  return AES::tryDecode(text, m_crypt->iv, m_crypt->key).value_or(std::string());
}

}  // namespace Tamlib
