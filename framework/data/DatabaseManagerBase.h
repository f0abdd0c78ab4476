#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/Json.h"
#include "engine/base/OrderedMap.h"
#include "framework/data/Database.h"

namespace Tamlib::Database {

// The save-record store behind DatabaseManager: named records, each of its own class, saved
// whole as the Base64 text of the AES-CBC encryption of its compact JSON, one file per record
// ("<name>DB.sav" in the data folder) or one preference value per record.
//
// Saves are atomic (a failed or interrupted save leaves the previous file whole) and a failed
// encryption writes nothing. A stored record that cannot be read is logged and its stored
// text kept aside ("<name>DB.sav.bad", never overwritten); at start-up the record is then
// created fresh, on a reload the record in memory stays. Main thread only.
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
  // Saves every record in registration order.
  void saveAll();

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
  };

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
  void save(const std::string& dbName);
  // False when a stored text was there but could not be read into a record.
  bool load(const std::string& dbName, bool excuteDeserializeDone);
  std::optional<std::string> readStored(const std::string& dbName, const Registration& registration) const;
  void keepAside(const std::string& dbName, const Registration& registration, const std::string& stored) const;
  bool writeStored(const std::string& dbName, const Registration& registration, const std::string& cipher);

  engine::OrderedMap<std::string, Registration> m_registrations;
  engine::OrderedMap<std::string, std::unique_ptr<Database>> m_databases;
};

}  // namespace Tamlib::Database
