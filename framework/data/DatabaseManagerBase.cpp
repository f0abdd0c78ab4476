/*
 * Loads, creates and saves named records as encrypted JSON, either in files or in the player
 * preferences. Two maps share the record names as keys: one holds the live records, the other how
 * to build, read and locate them. Set the mode and keys, register the names, then load; done steps
 * run after the whole set is in place. A load goes from stored text through decryption and parsing
 * to initializeDB, and a save goes the other way. The unreadable flag ties the two together by
 * blocking saves that would replace text which could not be read or copied.
 */
#include "framework/data/DatabaseManagerBase.h"

#include <exception>
#include <stdexcept>
#include <vector>

#include "engine/assets/DataFolder.h"
#include "engine/assets/Files.h"
#include "engine/assets/PlayerPrefs.h"
#include "engine/base/Log.h"
#include "framework/core/codec/AES.h"

namespace Tamlib::Database {

namespace {

// A copy of the names lets the loops below replace records and run done steps without walking the
// live map.
std::vector<std::string> namesOf(const engine::OrderedMap<std::string, std::unique_ptr<Database>>& databases) {
  std::vector<std::string> names;
  names.reserve(databases.size());
  for (const auto& [name, record] : databases) names.push_back(name);
  return names;
}

std::string badName(const std::string& dbName) { return dbName + ".bad"; }

}  // namespace

// Must run before any load or save, since both depend on the mode and the keys.
void DatabaseManagerBase::initialize(eMode newMode, std::string cryptKey, std::string cryptIV) {
  mode = newMode;
  m_cryptKey = std::move(cryptKey);
  m_cryptIV = std::move(cryptIV);
}

void DatabaseManagerBase::addRegistration(std::string dbName, RecordClass recordClass) {
  // Tested before either map is touched, so a refused duplicate leaves both as they were.
  if (m_registrations.contains(dbName)) {
    throw std::invalid_argument("An item with the same key has already been added. Key: " + dbName);
  }
  std::filesystem::path path = makePath(dbName);
  // A null record means registered but not loaded; the save methods check for it.
  m_databases.add(dbName, nullptr);
  m_registrations.add(dbName, Registration{std::move(path), recordClass, nullptr});
}

std::filesystem::path DatabaseManagerBase::makePath(std::string_view dbName) {
  return engine::DataFolder::file(std::string(dbName) + "DB.sav");
}

// In file mode an unregistered name has no path and so no file. In preferences mode only the key
// is looked up, which is why load checks the registration itself.
bool DatabaseManagerBase::hasFile(std::string_view dbName) const {
  const Registration* registration = m_registrations.find(std::string(dbName));
  switch (mode) {
    case eMode::File:
      return registration && engine::Files::exists(registration->path);
    case eMode::Prefab:
      return engine::PlayerPrefs::hasKey(dbName);
  }
  return false;
}

void DatabaseManagerBase::initializeDB(const std::string& dbName, std::unique_ptr<Database> db,
                                       bool excuteDeserializeDone) {
  if (!db) throw std::invalid_argument("Record " + dbName + " is none");
  Registration& registration = m_registrations.at(dbName);
  DeserializeDoneAction doneAction;
  // The callback leads back to this manager, which must therefore outlive its records.
  db->initialize(dbName, [this](const std::string& name) { return save(name); }, doneAction);
  // Runs before anything is stored, so if it throws, the earlier record and its done step stay in
  // place.
  db->checkAndModifyData();
  registration.doneAction = std::move(doneAction);
  m_databases.set(dbName, std::move(db));
  if (excuteDeserializeDone && registration.doneAction) registration.doneAction();
}

void DatabaseManagerBase::createDB(const std::string& dbName) {
  initializeDB(dbName, m_registrations.at(dbName).recordClass.create(), false);
}

void DatabaseManagerBase::excuteDoneActions() {
  for (const std::string& name : namesOf(m_databases)) {
    const Registration* registration = m_registrations.find(name);
    if (registration && registration->doneAction) {
      // Copied: a done step may load records again and replace the stored action.
      DeserializeDoneAction doneAction = registration->doneAction;
      doneAction();
    } else {
      engine::Log::error("Record " + name + " has no done step to run");
    }
  }
}

// Leaves a record behind every registered name, whether loaded or fresh. Missing and damaged ones
// both fall through to createDB; for a damaged one, load has already tried to keep the old text
// and decided whether saving is allowed.
void DatabaseManagerBase::loadOrCreate() {
  for (const std::string& name : namesOf(m_databases)) {
    eLoad loaded = load(name, false);
    if (loaded == eLoad::Loaded) continue;
    if (loaded == eLoad::Unreadable) {
      m_registrations.at(name).unreadable = true;
      engine::Log::error("Record " + name + " cannot be read from storage; it plays from a fresh copy, and no save "
                         "writes it until its file can be read");
    }
    createDB(name);
  }
  // Held back until here because a done step may read the other records.
  excuteDoneActions();
}

// Creates nothing: a name that fails to load keeps the record it had, which may be null.
void DatabaseManagerBase::loadAll() {
  for (const std::string& name : namesOf(m_databases)) load(name, false);
  excuteDoneActions();
}

// For a single record, whose done step runs straight after the load.
void DatabaseManagerBase::load(const std::string& dbName) { load(dbName, true); }

bool DatabaseManagerBase::isUnreadable(std::string_view dbName) const {
  const Registration* registration = m_registrations.find(std::string(dbName));
  return registration && registration->unreadable;
}

DatabaseManagerBase::eLoad DatabaseManagerBase::load(const std::string& dbName, bool excuteDeserializeDone) {
  Registration* registration = m_registrations.find(dbName);
  if (!registration || !hasFile(dbName)) return eLoad::NoFile;
  engine::Files::ReadResult stored = readStored(dbName, *registration);
  // A read error may pass (a busy device, too many open files): one more try.
  if (stored.status == engine::Files::ReadResult::Status::Failed) stored = readStored(dbName, *registration);
  if (stored.status == engine::Files::ReadResult::Status::Failed) return eLoad::Unreadable;
  // Covers a file that disappeared between the hasFile check and the read.
  if (stored.status == engine::Files::ReadResult::Status::Missing) return eLoad::NoFile;
  try {
    std::optional<std::string> json = AES::tryDecode(stored.bytes, m_cryptIV, m_cryptKey);
    // Turned into an exception so that failed decryption takes the same path as failed parsing or
    // reading, with the stored text kept aside.
    if (!json) throw std::runtime_error("the stored text cannot be decrypted");
    std::unique_ptr<Database> record = registration->recordClass.read(engine::json::parse(*json));
    initializeDB(dbName, std::move(record), excuteDeserializeDone);
    // Reached only once the record is in place, which makes it savable again.
    registration->unreadable = false;
    return eLoad::Loaded;
  } catch (const std::exception& error) {
    engine::Log::error("Record " + dbName + " cannot be loaded; its stored text is kept aside");
    engine::Log::exception(error);
    // Without a copy aside, the stored text is its only copy: no save may replace it.
    registration->unreadable = !keepAside(dbName, *registration, stored.bytes);
    if (registration->unreadable) {
      engine::Log::error("Record " + dbName + " is not saved until its stored text can be kept aside or read");
    }
    return eLoad::Damaged;
  }
}

// A preferences read is reported as successful here, so the retry and the failure results in load
// concern files only.
engine::Files::ReadResult DatabaseManagerBase::readStored(const std::string& dbName,
                                                          const Registration& registration) const {
  if (mode == eMode::File) return engine::Files::read(registration.path);
  engine::Files::ReadResult result;
  result.status = engine::Files::ReadResult::Status::Read;
  result.bytes = engine::PlayerPrefs::getString(dbName);
  return result;
}

// Returns true only when the copy has reached storage, because load lets saves replace the
// original on the strength of it.
bool DatabaseManagerBase::keepAside(const std::string& dbName, const Registration& registration,
                                    const std::string& stored) const {
  if (mode == eMode::File) {
    std::optional<std::filesystem::path> aside = engine::Files::keepAside(registration.path, stored);
    if (aside) engine::Log::warning("The damaged record " + dbName + " is kept at " + aside->string());
    return aside.has_value();
  }
  // As with files: "<name>.bad", else the next free "<name>.bad.<n>".
  std::string aside = badName(dbName);
  // Never overwrites an earlier copy: with "A.bad" and "A.bad.1" taken, the next name is
  // "A.bad.2".
  for (int number = 1; engine::PlayerPrefs::hasKey(aside); ++number) aside = badName(dbName) + "." + std::to_string(number);
  engine::PlayerPrefs::setString(aside, stored);
  if (engine::PlayerPrefs::save()) return true;
  engine::Log::warning("The damaged record " + dbName + " is kept in memory only: the preferences were not saved");
  return false;
}

// Works in three passes: encode the records that may be saved, write them as one batch, then
// collect the misses in map order. One bad record does not keep the others from being written.
SaveAllResult DatabaseManagerBase::saveAll() {
  // These point at the map's own keys, so the map must not change until the result is built.
  std::vector<const std::string*> names;
  std::vector<std::optional<SaveAllResult::eReason>> misses(m_databases.size());
  std::vector<std::string> ciphers(m_databases.size());
  // Holds the record indexes that reached the write. With three records and the second not loaded
  // it is 0 and 2, so landed[1] speaks of the third record.
  std::vector<std::size_t> pending;
  std::size_t index = 0;
  for (const auto& [name, record] : m_databases) {
    names.push_back(&name);
    const Registration& registration = m_registrations.at(name);
    if (!record) {
      engine::Log::error("Record " + name + " is not loaded and cannot be saved");
      misses[index] = SaveAllResult::eReason::NotLoaded;
    } else if (registration.unreadable) {
      misses[index] = SaveAllResult::eReason::Unreadable;
    } else if (std::optional<std::string> cipher = encode(name, registration, *record)) {
      ciphers[index] = std::move(*cipher);
      pending.push_back(index);
    } else {
      misses[index] = SaveAllResult::eReason::Failed;
    }
    ++index;
  }

  std::vector<bool> landed;
  if (mode == eMode::File) {
    std::vector<engine::Files::Replacement> files;
    files.reserve(pending.size());
    for (std::size_t i : pending) {
      files.push_back({m_registrations.at(*names[i]).path, ciphers[i]});
    }
    landed = engine::Files::writeAllAtomically(files);
  } else {
    for (std::size_t i : pending) engine::PlayerPrefs::setString(*names[i], ciphers[i]);
    // The preferences are saved together, so one answer stands for the whole batch.
    landed.assign(pending.size(), engine::PlayerPrefs::save());
  }
  for (std::size_t k = 0; k < pending.size(); ++k) {
    if (landed[k]) continue;
    misses[pending[k]] = SaveAllResult::eReason::Failed;
    engine::Log::error("Record " + *names[pending[k]] + " was not saved; its stored copy is left as it was");
  }

  SaveAllResult result;
  for (std::size_t i = 0; i < misses.size(); ++i) {
    if (misses[i]) result.missed.push_back({*names[i], *misses[i]});
  }
  return result;
}

// The callback handed to the records ends here. False covers a refused save as well as a failed
// one; an unreadable record is refused without a log entry, as its load has already logged the
// reason.
bool DatabaseManagerBase::save(const std::string& dbName) {
  if (dbName.empty()) {
    engine::Log::error("DB name is null or empty : " + dbName);
    return false;
  }
  const Registration* registration = m_registrations.find(dbName);
  const std::unique_ptr<Database>* record = m_databases.find(dbName);
  if (!registration || !record) return false;
  if (!*record) {
    engine::Log::error("Record " + dbName + " is not loaded and cannot be saved");
    return false;
  }
  if (registration->unreadable) return false;
  std::optional<std::string> cipher = encode(dbName, *registration, **record);
  if (!cipher) return false;
  if (!writeStored(dbName, *registration, *cipher)) {
    engine::Log::error("Record " + dbName + " was not saved; its stored copy is left as it was");
    return false;
  }
  return true;
}

// Does the steps that can fail before storage is touched. It logs its own failures, so callers
// only need to test for an empty result.
std::optional<std::string> DatabaseManagerBase::encode(const std::string& dbName, const Registration& registration,
                                                       const Database& record) const {
  try {
    std::string json = engine::json::dump(registration.recordClass.write(record));
    // The IV goes before the key, in the same order as in the decoding call; the two calls must
    // stay matched.
    std::optional<std::string> cipher = AES::tryEncode(json, m_cryptIV, m_cryptKey);
    if (!cipher) engine::Log::error("Record " + dbName + " cannot be encrypted; its stored copy is left as it was");
    return cipher;
  } catch (const std::exception& error) {
    engine::Log::error("Record " + dbName + " was not saved");
    engine::Log::exception(error);
    return std::nullopt;
  }
}

bool DatabaseManagerBase::writeStored(const std::string& dbName, const Registration& registration,
                                      const std::string& cipher) {
  switch (mode) {
    case eMode::File:
      return engine::Files::writeAtomically(registration.path, cipher);
    case eMode::Prefab:
      // This changes the value in memory; the save that follows decides the answer.
      engine::PlayerPrefs::setString(dbName, cipher);
      return engine::PlayerPrefs::save();
  }
  return true;
}

std::unique_ptr<Database> DatabaseManagerBase::readTypedRecord(const engine::json::Value& json) {
  return engine::json::readWithType<Database>(json, engine::json::KeyMode::Lenient);
}

// Does not return: it always throws, so a caller needs no result to go on with.
void DatabaseManagerBase::rejectClass() {
  throw engine::json::ReadError("$type", "names a class that is not the record's class");
}

}  // namespace Tamlib::Database
