/*
 * Wipes the stored sample records, then takes the sample manager through one create, save and
 * reload round.
 */
#include "framework/data/Sample/SampleDatabaseScene.h"

#include <filesystem>
#include <system_error>

#include "engine/assets/PlayerPrefs.h"
#include "framework/data/Sample/SampleDatabaseManager.h"

namespace Tamlib::Database::Sample {

void SampleDatabaseScene::start() {
  for (const auto& entry : eDBNames) {
    const std::string name(entry.name);
    if (engine::PlayerPrefs::hasKey(name)) engine::PlayerPrefs::deleteKey(name);
    std::error_code ignored;
    // With an error code the removal does not throw on a file system error, so a failure here
    // cannot stop the run.
    std::filesystem::remove(SampleDatabaseManager::makePath(name), ignored);
  }
  SampleDatabaseManager* manager = SampleDatabaseManager::instance();
  manager->initialize(SampleDatabaseManager::eMode::File, cryptKey, cryptIV);
  manager->loadOrCreate();
  manager->saveAll();
  manager->loadAll();
}

}  // namespace Tamlib::Database::Sample
