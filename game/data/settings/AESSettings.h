#pragma once

#include <string>
#include <string_view>

#include "framework/core/singletons/ScriptableObjectSingleton.h"

// The AES key and IV pairs of the game, as a settings asset in the "Settings" folder: one pair
// for the design tables, one for the save files and the cloud copy of the records. Each key
// is the Base64 text of 16, 24 or 32 bytes, each IV of 16 bytes; an empty table pair means
// the tables are plain JSON. The values live only in the asset and are never logged.
class AESSettings : public ScriptableObjectSingleton<AESSettings> {
 public:
  static constexpr std::string_view assetTypeName = "AESSettings";

  struct Crypto {
    std::string key;
    std::string iv;

    template <class Visitor>
    void describe(Visitor& v) {
      v("key", key);
      v("iv", iv);
    }
  };

  AESSettings() { m_resourcePath = "Settings"; }

  const Crypto& table() const { return m_table; }
  const Crypto& db() const { return m_db; }

  template <class Visitor>
  void describe(Visitor& v) {
    v("table", m_table);
    v("db", m_db);
  }

 private:
  Crypto m_table;
  Crypto m_db;
};
