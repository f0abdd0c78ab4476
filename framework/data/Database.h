#pragma once

#include <functional>
#include <string>

namespace Tamlib::Database {

// A record's request to be written; the argument is the record's name. True when it landed.
using SaveAction = std::function<bool(const std::string&)>;
// A record's done step, run after every record is in place.
using DeserializeDoneAction = std::function<void()>;

// Base of every save record. The object itself is what is saved: a record class lists its
// stored members in describe() after this base's "dbName".
class Database {
 public:
  virtual ~Database() = default;

  const std::string& dbName() const { return m_dbName; }

  // Stores the record's name and save callback and hands out its done step (this record's
  // onDeserializeDone). Overrides call the base first and then set their defaults.
  virtual void initialize(std::string dbName, SaveAction onSave, DeserializeDoneAction& onDone);
  // Repairs or migrates the stored members; runs after initialize.
  virtual void checkAndModifyData() {}
  // Asks the manager to write this record; whether it landed (the manager logs a failure).
  // Does nothing and answers false before initialize (for example while the record is being
  // read from its file).
  virtual bool save();

  template <class Visitor>
  void describe(Visitor& v) {
    v("dbName", m_dbName);
  }

 protected:
  // The done step: every record is loaded or created by now, so it may read the others.
  virtual void onDeserializeDone() {}

 private:
  std::string m_dbName;
  SaveAction m_onSave;
};

}  // namespace Tamlib::Database
