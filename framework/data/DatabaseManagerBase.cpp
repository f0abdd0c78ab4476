#include "framework/data/DatabaseManagerBase.h"

#include <exception>
#include <stdexcept>
#include <vector>

#include "engine/assets/DataFolder.h"
#include "engine/assets/FileSystem.h"
#include "engine/assets/Files.h"
#include "engine/assets/PlayerPrefs.h"
#include "engine/base/Log.h"
#include "framework/core/codec/AES.h"

namespace Tamlib::Database {

namespace {

std::vector<std::string> namesOf(const engine::OrderedMap<std::string, std::unique_ptr<Database>>& databases) {
  std::vector<std::string> names;
  names.reserve(databases.size());
  for (const auto& [name, record] : databases) names.push_back(name);
  return names;
}

std::string badName(const std::string& dbName) { return dbName + ".bad"; }

}  // namespace

void DatabaseManagerBase::initialize(eMode newMode, std::string cryptKey, std::string cryptIV) {
  mode = newMode;
  m_cryptKey = std::move(cryptKey);
  m_cryptIV = std::move(cryptIV);
}

void DatabaseManagerBase::addRegistration(std::string dbName, RecordClass recordClass) {
  if (m_registrations.contains(dbName)) {
    throw std::invalid_argument("An item with the same key has already been added. Key: " + dbName);
  }
  std::filesystem::path path = makePath(dbName);
  m_databases.add(dbName, nullptr);
  m_registrations.add(dbName, Registration{std::move(path), recordClass, nullptr});
}

std::filesystem::path DatabaseManagerBase::makePath(std::string_view dbName) {
  return engine::DataFolder::file(std::string(dbName) + "DB.sav");
}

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
  db->initialize(dbName, [this](const std::string& name) { save(name); }, doneAction);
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

void DatabaseManagerBase::loadOrCreate() {
  for (const std::string& name : namesOf(m_databases)) {
    if (!hasFile(name) || !load(name, false)) createDB(name);
  }
  excuteDoneActions();
}

void DatabaseManagerBase::loadAll() {
  for (const std::string& name : namesOf(m_databases)) load(name, false);
  excuteDoneActions();
}

void DatabaseManagerBase::load(const std::string& dbName) { load(dbName, true); }

bool DatabaseManagerBase::load(const std::string& dbName, bool excuteDeserializeDone) {
  const Registration* registration = m_registrations.find(dbName);
  if (!registration || !hasFile(dbName)) return true;
  std::optional<std::string> stored = readStored(dbName, *registration);
  if (!stored) {
    engine::Log::error("Record " + dbName + " cannot be read from storage");
    // Its bytes are out of reach, but a second name for the file keeps them when the next
    // save renames a new file over this one.
    std::filesystem::path aside = registration->path;
    aside += ".bad";
    if (mode == eMode::File && !engine::Files::exists(aside)) {
      engine::FileSystem::current().link(registration->path.c_str(), aside.c_str());
    }
    return false;
  }
  try {
    std::optional<std::string> json = AES::tryDecode(*stored, m_cryptIV, m_cryptKey);
    if (!json) throw std::runtime_error("the stored text cannot be decrypted");
    std::unique_ptr<Database> record = registration->recordClass.read(engine::json::parse(*json));
    initializeDB(dbName, std::move(record), excuteDeserializeDone);
    return true;
  } catch (const std::exception& error) {
    engine::Log::error("Record " + dbName + " cannot be loaded; its stored text is kept aside");
    engine::Log::exception(error);
    keepAside(dbName, *registration, *stored);
    return false;
  }
}

std::optional<std::string> DatabaseManagerBase::readStored(const std::string& dbName,
                                                           const Registration& registration) const {
  if (mode == eMode::File) return engine::Files::readAll(registration.path);
  return engine::PlayerPrefs::getString(dbName);
}

void DatabaseManagerBase::keepAside(const std::string& dbName, const Registration& registration,
                                    const std::string& stored) const {
  if (mode == eMode::File) {
    std::filesystem::path aside = registration.path;
    aside += ".bad";
    if (engine::Files::exists(aside)) {
      engine::Log::warning("An earlier copy of a damaged record is kept at " + aside.string() +
                           "; this one is not copied");
    } else if (engine::Files::writeNew(aside, stored)) {
      engine::Log::warning("The damaged record " + dbName + " is kept at " + aside.string());
    }
  } else if (!engine::PlayerPrefs::hasKey(badName(dbName))) {
    engine::PlayerPrefs::setString(badName(dbName), stored);
    engine::PlayerPrefs::save();
  }
}

void DatabaseManagerBase::saveAll() {
  for (const auto& [name, record] : m_databases) {
    if (record) {
      record->save();
    } else {
      engine::Log::error("Record " + name + " is not loaded and cannot be saved");
    }
  }
}

void DatabaseManagerBase::save(const std::string& dbName) {
  if (dbName.empty()) {
    engine::Log::error("DB name is null or empty : " + dbName);
    return;
  }
  const Registration* registration = m_registrations.find(dbName);
  const std::unique_ptr<Database>* record = m_databases.find(dbName);
  if (!registration || !record) return;
  if (!*record) {
    engine::Log::error("Record " + dbName + " is not loaded and cannot be saved");
    return;
  }
  try {
    std::string json = engine::json::dump(registration->recordClass.write(**record));
    std::optional<std::string> cipher = AES::tryEncode(json, m_cryptIV, m_cryptKey);
    if (!cipher) {
      engine::Log::error("Record " + dbName + " cannot be encrypted; its stored copy is left as it was");
      return;
    }
    if (!writeStored(dbName, *registration, *cipher)) {
      engine::Log::error("Record " + dbName + " was not saved; its stored copy is left as it was");
    }
  } catch (const std::exception& error) {
    engine::Log::error("Record " + dbName + " was not saved");
    engine::Log::exception(error);
  }
}

bool DatabaseManagerBase::writeStored(const std::string& dbName, const Registration& registration,
                                      const std::string& cipher) {
  switch (mode) {
    case eMode::File:
      return engine::Files::writeAtomically(registration.path, cipher);
    case eMode::Prefab:
      engine::PlayerPrefs::setString(dbName, cipher);
      return engine::PlayerPrefs::save();
  }
  return true;
}

std::unique_ptr<Database> DatabaseManagerBase::readTypedRecord(const engine::json::Value& json) {
  return engine::json::readWithType<Database>(json, engine::json::KeyMode::Lenient);
}

void DatabaseManagerBase::rejectClass() {
  throw engine::json::ReadError("$type", "names a class that is not the record's class");
}

}  // namespace Tamlib::Database
