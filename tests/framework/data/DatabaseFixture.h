/*
 * Supplies database tests with records, a manager and a private data folder. Each record writes
 * its hooks to one common journal, so tests can compare the order across records. Calling
 * startManager again within a test acts as a restart: a new manager reads the same folder with the
 * same key and IV.
 */
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/assets/DataFolder.h"
#include "engine/assets/Files.h"
#include "engine/base/Base64.h"
#include "engine/base/BigInteger.h"
#include "engine/base/EnumNames.h"
#include "engine/base/OrderedMap.h"
#include "framework/core/codec/AES.h"
#include "framework/data/DatabaseManagerBase.h"
#include "tests/support/TempDir.h"

// Two small records and a manager over them, with a shared journal of their hooks.
namespace database_fixture {

enum class eBoat { Raft = 0, Trawler = 1 };
// These texts are what a saved record contains, such as "boat":"Trawler", so changing one breaks
// records already stored.
inline constexpr engine::EnumEntry<eBoat> eBoatNames[] = {{eBoat::Raft, "Raft"}, {eBoat::Trawler, "Trawler"}};
constexpr std::span<const engine::EnumEntry<eBoat>> enumEntries(eBoat) { return eBoatNames; }

// Being an inline function's static, the list is one for the whole test program, so entries stay
// until someone clears them.
inline std::vector<std::string>& journal() {
  static std::vector<std::string> entries;
  return entries;
}

class JournalDB : public Tamlib::Database::Database {
 public:
  void initialize(std::string dbName, Tamlib::Database::SaveAction onSave,
                  Tamlib::Database::DeserializeDoneAction& onDone) override {
    // The base goes first because the journal entry uses dbName(), which is set there.
    Database::initialize(dbName, std::move(onSave), onDone);
    journal().push_back(this->dbName() + ".initialize");
  }
  void checkAndModifyData() override { journal().push_back(dbName() + ".check"); }

 protected:
  void onDeserializeDone() override { journal().push_back(dbName() + ".done"); }
};

class PlayDB : public JournalDB {
 public:
  // These defaults are what a fresh record holds and what members absent from a stored text keep;
  // tests expect gold 100 and level 1.
  BigInteger gold = 100;
  int level = 1;
  float speed = 1.0f;
  eBoat boat = eBoat::Raft;
  engine::OrderedMap<int, BigInteger> stock;
  std::vector<std::string> names;

  // The order of the calls is the order of members in the stored JSON, with the base's dbName
  // first. Tests compare that text exactly, so reordering or renaming breaks them.
  template <class Visitor>
  void describe(Visitor& v) {
    Database::describe(v);
    v("gold", gold);
    v("level", level);
    v("speed", speed);
    v("boat", boat);
    v("stock", stock);
    v("names", names);
  }
};

class SettingDB : public JournalDB {
 public:
  bool music = true;
  template <class Visitor>
  void describe(Visitor& v) {
    Database::describe(v);
    v("music", music);
  }
};

class TestDatabaseManager : public Tamlib::Database::DatabaseManagerBase {
 public:
  void initialize(eMode newMode, std::string key, std::string iv) override {
    DatabaseManagerBase::initialize(newMode, std::move(key), std::move(iv));
    // The order of registration is the order in which records are initialised and later get their
    // done step.
    addDBInfo<PlayDB>("Play");
    addDBInfo<SettingDB>("Setting");
  }
  // Swaps the key under a running manager, so that a later save has to use it.
  void setKey(std::string key) { m_cryptKey = std::move(key); }
  // Dereferences the lookup, so the records must exist already: call loadOrCreate first.
  PlayDB& play() const { return *getDB<PlayDB>("Play"); }
  SettingDB& setting() const { return *getDB<SettingDB>("Setting"); }

  using DatabaseManagerBase::addDBInfo;
  using DatabaseManagerBase::createDB;
  using DatabaseManagerBase::excuteDoneActions;
  using DatabaseManagerBase::initializeDB;
};

inline std::string randomBase64(std::size_t bytes) {
  std::random_device device;
  std::string raw(bytes, '\0');
  for (char& byte : raw) byte = static_cast<char>(device());
  return engine::base64Encode(raw);
}

// A data folder of its own and a fresh key and IV per test.
class DatabaseTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::DataFolder::setPath(dir.path());
    journal().clear();
  }
  void TearDown() override { engine::DataFolder::setPath(std::nullopt); }

  std::unique_ptr<TestDatabaseManager> startManager(std::string useKey = {}) {
    auto manager = std::make_unique<TestDatabaseManager>();
    manager->initialize(TestDatabaseManager::eMode::File, useKey.empty() ? key : useKey, iv);
    manager->loadOrCreate();
    return manager;
  }
  std::filesystem::path file(const std::string& name) const { return dir.path() / (name + "DB.sav"); }
  std::filesystem::path badFile(const std::string& name) const { return dir.path() / (name + "DB.sav.bad"); }
  std::string read(const std::filesystem::path& path) const { return engine::Files::readAll(path).value_or("<none>"); }
  std::string plainJson(const std::string& name) const { return Tamlib::AES::Decode(read(file(name)), iv, key); }

  testing_support::TempDir dir;
  // The sizes are those of an AES-256 key and an AES block. Both values stay the same for one
  // test, which lets a second manager read what the first saved.
  std::string key = randomBase64(32);
  std::string iv = randomBase64(16);
};

}  // namespace database_fixture
