/*
 * Binds a record to its name and save callback, so that it can be written without knowing its
 * storage.
 */
#include "framework/data/Database.h"

namespace Tamlib::Database {

void Database::initialize(std::string dbName, SaveAction onSave, DeserializeDoneAction& onDone) {
  m_dbName = std::move(dbName);
  m_onSave = std::move(onSave);
  // The step captures this record, so it must not run after the record is destroyed.
  onDone = [this] { onDeserializeDone(); };
}

bool Database::save() { return m_onSave && m_onSave(m_dbName); }

}  // namespace Tamlib::Database
