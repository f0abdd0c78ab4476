#include "framework/data/Database.h"

namespace Tamlib::Database {

void Database::initialize(std::string dbName, SaveAction onSave, DeserializeDoneAction& onDone) {
  m_dbName = std::move(dbName);
  m_onSave = std::move(onSave);
  onDone = [this] { onDeserializeDone(); };
}

void Database::save() {
  if (m_onSave) m_onSave(m_dbName);
}

}  // namespace Tamlib::Database
