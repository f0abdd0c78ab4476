#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/Json.h"
#include "engine/base/OrderedMap.h"
#include "engine/assets/Files.h"
#include "framework/data/Database.h"
#include "framework/data/SaveAllResult.h"

namespace Tamlib::Database {

// The save-record store behind DatabaseManager: named records, each of its own class, saved
// whole as the Base64 text of the AES-CBC encryption of its compact JSON, one file per record
// ("<name>DB.sav" in the data folder) or one preference value per record.
//
// Saves are atomic (a failed or interrupted save leaves the previous file whole) and a failed
// encryption writes nothing. A stored text that reads but does not decrypt or parse is logged
// and kept aside ("<name>DB.sav.bad", or the next free "<name>DB.sav.bad.<n>": no copy is
// ever overwritten; in Prefab mode the keys "<name>.bad" and "<name>.bad.<n>"); at start-up
// the record is then created fresh, on a reload the record in memory stays. A file that
// exists but cannot be read (an I/O error such as EIO or EMFILE: its bytes may be fine) is
// tried once more; if it still fails at start-up, the record plays from a fresh copy in
// memory, the log says so once, and no save writes it (so its file is never replaced by the
// fresh copy) until a later load reads the file. The same holds for a damaged text that
// could not be kept aside. Main thread only.
class DatabaseManagerBase {
 public:
  enum class eMode { File = 0, Prefab = 1 };

  eMode mode = eMode::File;

  virtual ~DatabaseManagerBase() = default;

  // Stores the mode and the Base64 AES key and IV. Derived managers call this first and then
  // register their records with addDBInfo.
  virtual void initialize(eMode mode, std::string cryptKey, std::string cryptIV);

  // Start-up: reads every registered record from its file, or creates it when there is none
  // (or it cannot be read), then runs every done step in registration order.
  void loadOrCreate();
  // Reads every stored record again (a name with nothing stored, or with a stored text that
  // cannot be read, keeps its record), then runs every done step.
  void loadAll();
  // Reads one record again and runs its done step.
  void load(const std::string& dbName);
  // Saves every record with one sync round (Files::writeAllAtomically; one preferences write
  // in Prefab mode): each record lands or keeps its stored copy, whatever the others do. The
  // records that did not land, with the reason; each failure is logged.
  SaveAllResult saveAll();
  // The record's file could not be read, so no save writes it (see above).
  bool isUnreadable(std::string_view dbName) const;

  // The record under `dbName` as a T; null when unregistered, not loaded yet, or not a T.
  template <class T>
  T* getDB(std::string_view dbName) const {
    const std::unique_ptr<Database>* record = m_databases.find(std::string(dbName));
    return record ? dynamic_cast<T*>(record->get()) : nullptr;
  }

  bool hasFile(std::string_view dbName) const;
  // The save file of a record: "<dbName>DB.sav" in the data folder.
  static std::filesystem::path makePath(std::string_view dbName);
  // Record name to record, in registration order (null until loaded or created).
  const engine::OrderedMap<std::string, std::unique_ptr<Database>>& databases() const { return m_databases; }

 protected:
  // Registers a record name with its class R (a Database with a describe list). A name
  // registered already throws std::invalid_argument and changes nothing.
  template <class R>
  void addDBInfo(std::string dbName) {
    static_assert(std::is_base_of_v<Database, R>, "a record class derives from Tamlib::Database::Database");
    addRegistration(std::move(dbName), RecordClass{&createRecord<R>, &readRecord<R>, &writeRecord<R>});
  }

  // Puts a new record of the registered class under `dbName`; it is not written, and its done
  // step waits for excuteDoneActions.
  void createDB(const std::string& dbName);
  // Hands the record its name, save callback and done step, runs checkAndModifyData, and
  // stores it under `dbName`; runs the done step at once when asked. A null record throws.
  void initializeDB(const std::string& dbName, std::unique_ptr<Database> db, bool excuteDeserializeDone);
  // Runs every record's done step in registration order.
  void excuteDoneActions();

  std::string m_cryptKey;
  std::string m_cryptIV;

 private:
  struct RecordClass {
    std::unique_ptr<Database> (*create)();
    std::unique_ptr<Database> (*read)(const engine::json::Value&);
    engine::json::Value (*write)(const Database&);
  };
  struct Registration {
    std::filesystem::path path;
    RecordClass recordClass;
    DeserializeDoneAction doneAction;
    // The stored copy holds bytes that nothing else keeps and the record in memory is not
    // them: no save may replace it.
    bool unreadable = false;
  };
  enum class eLoad { Loaded, NoFile, Damaged, Unreadable };

  template <class R>
  static std::unique_ptr<Database> createRecord() {
    return std::make_unique<R>();
  }
  template <class R>
  static std::unique_ptr<Database> readRecord(const engine::json::Value& json) {
    if (json.is_object() && json.contains("$type")) return checkClass<R>(readTypedRecord(json));
    auto record = std::make_unique<R>();
    engine::json::read(json, *record, engine::json::KeyMode::Lenient);
    return record;
  }
  template <class R>
  static engine::json::Value writeRecord(const Database& record) {
    return engine::json::write(static_cast<const R&>(record));
  }
  template <class R>
  static std::unique_ptr<Database> checkClass(std::unique_ptr<Database> record) {
    if (!dynamic_cast<R*>(record.get())) rejectClass();
    return record;
  }
  // A record headed by "$type": the class it names, through the registry of records.
  static std::unique_ptr<Database> readTypedRecord(const engine::json::Value& json);
  [[noreturn]] static void rejectClass();

  void addRegistration(std::string dbName, RecordClass recordClass);
  bool save(const std::string& dbName);
  eLoad load(const std::string& dbName, bool excuteDeserializeDone);
  engine::Files::ReadResult readStored(const std::string& dbName, const Registration& registration) const;
  // False when no copy could be made.
  bool keepAside(const std::string& dbName, const Registration& registration, const std::string& stored) const;
  // The record's stored text; none (logged) when it cannot be made.
  std::optional<std::string> encode(const std::string& dbName, const Registration& registration,
                                    const Database& record) const;
  bool writeStored(const std::string& dbName, const Registration& registration, const std::string& cipher);

  engine::OrderedMap<std::string, Registration> m_registrations;
  engine::OrderedMap<std::string, std::unique_ptr<Database>> m_databases;
};

}  // namespace Tamlib::Database
