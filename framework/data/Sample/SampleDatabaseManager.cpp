/*
 * Names and registers two sample records and moves them in and out of one encrypted blob.
 * initialize has to come first, since it fills the names and type tags and hands the key and IV to
 * the base. getCloudData turns the records into JSON and encrypts it; setCloudData reverses that,
 * checks the whole blob and only then replaces records.
 */
#include "framework/data/Sample/SampleDatabaseManager.h"

#include <stdexcept>

#include "engine/base/Json.h"
#include "framework/core/codec/AES.h"

namespace Tamlib::Database::Sample {

void SampleDatabaseManager::initialize(eMode mode, std::string cryptKey, std::string cryptIV) {
  DatabaseManager::initialize(mode, std::move(cryptKey), std::move(cryptIV));
  // These names must match the ones given to addDBInfo below: isFilesEmpty looks records up by
  // them, while the cloud methods go by databases().
  for (const auto& entry : eDBNames) m_dbNames.set(entry.value, std::string(entry.name));
  auto& registry = engine::json::TypeRegistry<Database>::instance();
  registry.add<SamplePlayDB>("Tamlib.Database.Sample.SamplePlayDB");
  registry.add<SampleSettingDB>("Tamlib.Database.Sample.SampleSettingDB");
  addDBInfo<SamplePlayDB>("SamplePlay");
  addDBInfo<SampleSettingDB>("SampleSetting");
}

std::optional<std::string> SampleDatabaseManager::getDBName(eDB db) const {
  const std::string* name = m_dbNames.find(db);
  return name ? std::optional<std::string>(*name) : std::nullopt;
}

bool SampleDatabaseManager::isFilesEmpty() const {
  for (const auto& [db, name] : m_dbNames) {
    if (hasFile(name)) return false;
  }
  return true;
}

std::vector<unsigned char> SampleDatabaseManager::getCloudData() const {
  engine::json::Value datas = engine::json::Value::object();
  for (const auto& [name, record] : databases()) {
    // A name with no record in memory is written as null, and setCloudData refuses a blob that
    // contains one.
    datas[name] = record ? engine::json::writeWithType<Database>(*record) : engine::json::Value(nullptr);
  }
  engine::json::Value blob = engine::json::Value::object();
  blob["datas"] = std::move(datas);
  std::optional<std::string> cipher = AES::tryEncode(engine::json::dump(blob), m_cryptIV, m_cryptKey);
  if (!cipher) throw std::runtime_error("The cloud copy cannot be encrypted");
  return std::vector<unsigned char>(cipher->begin(), cipher->end());
}

void SampleDatabaseManager::setCloudData(const std::vector<unsigned char>& bytes) {
  std::optional<std::string> json =
      AES::tryDecode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), m_cryptIV,
                     m_cryptKey);
  if (!json || json->empty()) throw std::runtime_error("The cloud copy cannot be decrypted");
  CloudData cloud;
  engine::json::read(engine::json::parse(*json), cloud, engine::json::KeyMode::Lenient);
  // The check has its own pass because a null met while replacing would leave the earlier records
  // already changed.
  for (const auto& [name, record] : cloud.datas) {
    if (!record) throw std::runtime_error("The cloud copy holds no record " + name);
  }
  for (auto& [name, record] : cloud.datas) {
    if (databases().contains(name)) initializeDB(name, std::move(record), false);
  }
  // Runs once all records are in place and before the save, so changes made by the done steps are
  // stored too.
  excuteDoneActions();
  saveAll();
}

}  // namespace Tamlib::Database::Sample
