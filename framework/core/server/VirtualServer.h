#pragma once

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/PlayerPrefs.h"
#include "engine/base/EnumNames.h"
#include "framework/core/codec/AES.h"
#include "framework/core/server/IVirtualDB.h"
#include "framework/core/server/Protocol.h"
#include "framework/core/server/Server.h"

namespace Tamlib {

// A server that answers on the device: each protocol id has a local handler, and the
// databases live as JSON texts in the preference store, one key per database. A derived
// server creates its databases (createDB) and registers its handlers in createDBs and
// addProtocols, which initialize runs.
//
// A request is answered at once, on the calling (main) thread. The databases a handler
// records as touched are stored (and the store saved) only when its reply has error 0; any
// other error, a missing reply, or a handler that throws leaves every stored database as it
// was. An id without a handler answers error -1.
class VirtualServer : public Server {
 public:
  // One database of an export.
  struct Data {
    std::string dbName;
    std::string dbData;
    template <class Visitor>
    void describe(Visitor& v) {
      v("dbName", dbName);
      v("dbData", dbData);
    }
  };
  // An export: {"datas": [{"dbName": ..., "dbData": ...}, ...]}.
  struct Datas {
    std::vector<Data> datas;
    template <class Visitor>
    void describe(Visitor& v) {
      v("datas", datas);
    }
  };

  using Server::Dispose;
  // With disposing, forgets every handler.
  void Dispose(bool disposing) override;

  // Keeps the crypt, then creates the databases and registers the handlers.
  void initialize(const Crypt* crypt) override;
  void process(int protocolType, std::string packet, engine::MonoBehaviour& component, Callback callback) override;

  // Registers the handler unless the id has one (false then).
  bool addProtocol(int protocolType, std::unique_ptr<Protocol> protocol);
  Protocol* getProtocol(int protocolType) const;

  // Records the database as touched by the request being answered (once per name).
  void addUpdateDB(IVirtualDB& db);
  // Stores every touched database and forgets the record.
  void updateDB();
  void clearUpdateDB() { m_updateDbs.clear(); }

  virtual std::string getPlayerPrefs(std::string_view dbName) const;
  virtual void setPlayerPrefs(std::string_view dbName, std::string_view value);
  // Writes the database's indented JSON under its name and saves the store.
  void setPlayerPrefs(const IVirtualDB& db);

  // The stored database read into T; none when nothing (or JSON null) is stored under the
  // name. A stored text that does not read throws engine::json::ReadError.
  template <class T>
  std::unique_ptr<T> getPlayerPref(std::string_view dbName) const {
    if (!engine::PlayerPrefs::hasKey(dbName)) return nullptr;
    return readPacketJson<T>(getPlayerPrefs(dbName));
  }
  template <class T>
  std::unique_ptr<T> getDB(std::string_view dbName) const {
    return getPlayerPref<T>(dbName);
  }

  // The stored database, completed by checkMembers (the completed copy is not stored
  // again); else a new one, initialised and stored. The name becomes one of this server's
  // databases, which an import may write. A stored text that does not read throws
  // std::runtime_error naming the database, and the stored text is left as it is.
  template <class T>
  std::unique_ptr<T> createDB(std::string dbName) {
    static_assert(std::is_base_of_v<IVirtualDB, T>, "a virtual database implements IVirtualDB");
    m_dbNames.insert(dbName);
    std::unique_ptr<T> db;
    try {
      db = getDB<T>(dbName);
    } catch (const engine::json::ReadError& error) {
      throw std::runtime_error("VirtualServer: the stored database " + dbName + " cannot be read: " + error.what());
    }
    if (db) {
      db->checkMembers();
      return db;
    }
    db = std::make_unique<T>();
    db->initialize();
    setPlayerPrefs(*db);
    return db;
  }

  // Whether something is stored under the name.
  bool outputDB(std::string_view dbName) const { return engine::PlayerPrefs::hasKey(dbName); }
  void deleteDB(std::string_view dbName);

  // Every database named by a value of E (in declaration order), with the text stored under
  // that name ("" when none), as the compact JSON of Datas encrypted with the IV and key.
  template <engine::NamedEnum E>
  std::string getAllDbData(std::string_view cryptIv, std::string_view cryptKey) const {
    Datas datas;
    for (const auto& entry : enumEntries(E{})) {
      datas.datas.push_back({std::string(entry.name), getPlayerPrefs(entry.name)});
    }
    return AES::Encode(engine::json::dump(engine::json::write(datas)), cryptIv, cryptKey);
  }

  // Writes an export back, in list order, without saving the store. The whole blob is
  // checked first: one that does not decrypt or read as Datas, or whose data for one of
  // this server's databases is not JSON, changes nothing and gives false (logged). An entry
  // naming anything but a database this server created is skipped (logged), so an import
  // never writes other preferences.
  bool setAllDbData(std::string_view cryptData, std::string_view cryptIv, std::string_view cryptKey);

 protected:
  virtual void createDBs() = 0;
  virtual void addProtocols() = 0;

 private:
  std::map<int, std::unique_ptr<Protocol>> m_protocols;
  std::map<std::string, IVirtualDB*, std::less<>> m_updateDbs;
  std::set<std::string, std::less<>> m_dbNames;
};

}  // namespace Tamlib
