/*
 * Answers requests locally and keeps the databases as JSON text in the preference store. A handler
 * changes its database in memory and records it as touched; process then stores the record on
 * error 0 or drops it otherwise, and only afterwards runs the callback. Imports bypass the
 * handlers and write texts straight to the store, so a database object already in memory does not
 * see them.
 */
#include "framework/core/server/VirtualServer.h"

#include <exception>

#include "engine/base/Log.h"

namespace Tamlib {

// Databases come before handlers: if createDBs throws, no handler is registered.
void VirtualServer::initialize(const Crypt* crypt) {
  setCrypt(crypt);
  createDBs();
  addProtocols();
}

void VirtualServer::process(int protocolType, std::string packet, engine::MonoBehaviour& component,
                            Callback callback) {
  (void)component;
  auto answer = [&callback](std::shared_ptr<S2C> reply) {
    if (callback) callback(std::move(reply));
  };
  Protocol* protocol = getProtocol(protocolType);
  if (!protocol) {
    engine::Log::error("VirtualServer: no handler for protocol " + std::to_string(protocolType));
    answer(S2C::createError(-1));
    return;
  }
  std::shared_ptr<S2C> reply;
  try {
    reply = protocol->process(packet);
  } catch (const std::exception& error) {
    // What the handler changed before it failed must not be stored by a later request.
    clearUpdateDB();
    engine::Log::error("VirtualServer: protocol " + std::to_string(protocolType) + " failed: " + error.what());
    answer(S2C::createError(-1));
    return;
  }
  if (!reply) {
    clearUpdateDB();
    engine::Log::error("VirtualServer: protocol " + std::to_string(protocolType) + " gave no reply");
    answer(S2C::createError(-1));
    return;
  }
  // Storing or rolling back comes before the answer, so a callback that sends another request
  // meets an empty record and settled databases.
  if (reply->error != 0) {
    clearUpdateDB();
    outputError(reply->error);
  } else {
    updateDB();
  }
  answer(std::move(reply));
}

bool VirtualServer::addProtocol(int protocolType, std::unique_ptr<Protocol> protocol) {
  if (!protocol) return false;
  // try_emplace leaves an existing handler in place, and the rejected one is destroyed with the
  // parameter.
  return m_protocols.try_emplace(protocolType, std::move(protocol)).second;
}

Protocol* VirtualServer::getProtocol(int protocolType) const {
  auto found = m_protocols.find(protocolType);
  return found == m_protocols.end() ? nullptr : found->second.get();
}

// Only a pointer is kept, so the database must outlive the request. Its contents are read in
// updateDB, so a handler may record it before changing it.
void VirtualServer::addUpdateDB(IVirtualDB& db) { m_updateDbs.try_emplace(db.getName(), &db); }

void VirtualServer::updateDB() {
  if (m_updateDbs.empty()) return;
  // Cleared first: storing runs no handler, but the record must not outlive this request.
  std::map<std::string, IVirtualDB*, std::less<>> touched;
  touched.swap(m_updateDbs);
  for (const auto& [name, db] : touched) setPlayerPrefs(*db);
}

std::string VirtualServer::getPlayerPrefs(std::string_view dbName) const {
  return engine::PlayerPrefs::getString(dbName);
}

void VirtualServer::setPlayerPrefs(std::string_view dbName, std::string_view value) {
  engine::PlayerPrefs::setString(dbName, value);
}

void VirtualServer::setPlayerPrefs(const IVirtualDB& db) {
  // Invalid UTF-8 is replaced in the output instead of making dump throw.
  std::string text = db.toJsonValue().dump(4, ' ', false, engine::json::Value::error_handler_t::replace);
  setPlayerPrefs(db.getName(), text);
  if (!engine::PlayerPrefs::save()) engine::Log::warning("Virtual server database " + db.getName() + " was not saved");
}

void VirtualServer::deleteDB(std::string_view dbName) {
  if (engine::PlayerPrefs::hasKey(dbName)) engine::PlayerPrefs::deleteKey(dbName);
}

bool VirtualServer::setAllDbData(std::string_view cryptData, std::string_view cryptIv, std::string_view cryptKey) {
  std::optional<std::string> text = AES::tryDecode(cryptData, cryptIv, cryptKey);
  if (!text || text->empty()) {
    engine::Log::error("VirtualServer: the database export cannot be decrypted; nothing was imported");
    return false;
  }
  Datas datas;
  try {
    engine::json::Value json = engine::json::parse(*text);
    // Thrown into the catch below, so valid JSON of the wrong shape is refused just like malformed
    // text.
    if (!json.is_object() || !json.contains("datas")) throw engine::json::ReadError("", "no \"datas\" list");
    engine::json::read(json, datas, engine::json::KeyMode::Lenient);
  } catch (const engine::json::ReadError& error) {
    engine::Log::error(std::string("VirtualServer: the database export cannot be read (") + error.what() +
                       "); nothing was imported");
    return false;
  }
  // Points into datas, which must not change until the writes are done. Collecting first keeps the
  // import whole: if the first entry is good and the second is broken, neither is written.
  std::vector<const Data*> accepted;
  for (const Data& data : datas.datas) {
    if (!m_dbNames.contains(data.dbName)) {
      engine::Log::warning("VirtualServer: the export names '" + data.dbName +
                           "', which is not a database of this server; skipped");
      continue;
    }
    try {
      // The parsed value is discarded: this proves only that the text is JSON, not that it fits
      // the database's fields.
      engine::json::parse(data.dbData);
    } catch (const engine::json::ReadError& error) {
      engine::Log::error("VirtualServer: the export's data of " + data.dbName + " is not JSON (" + error.what() +
                         "); nothing was imported");
      return false;
    }
    accepted.push_back(&data);
  }
  for (const Data* data : accepted) setPlayerPrefs(data->dbName, data->dbData);
  return true;
}

void VirtualServer::Dispose(bool disposing) {
  // Handlers may hold references to this server, so they are released while it still exists.
  if (disposing) m_protocols.clear();
  Server::Dispose(disposing);
}

}  // namespace Tamlib
