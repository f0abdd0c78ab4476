// Save records: the first byte picks one of the 18 records, the rest is its stored JSON. The
// text is encrypted as a save would, written as the record's file and read back the way a
// reload reads it; then the game's rules run over the records. Any text gives a record
// (the one before when it does not read) without a crash.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/assets/Files.h"
#include "framework/core/codec/AES.h"
#include "fuzz/support/FuzzEnvironment.h"
#include "fuzz/support/RecordRules.h"
#include "game/data/kinds/eDB.h"
#include "game/data/records/GameDatabaseManager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzEnvironment::start();
  GameDatabaseManager& manager = *GameDatabaseManager::instance();
  manager.initialize(GameDatabaseManager::eMode::File, FuzzEnvironment::key(), FuzzEnvironment::iv());
  manager.loadOrCreate();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string name(enumEntries(eDB{})[data[0] % eDBCount].name);
  std::string cipher = Tamlib::AES::Encode(FuzzEnvironment::text(data + 1, size - 1), FuzzEnvironment::iv(),
                                           FuzzEnvironment::key());
  FuzzEnvironment::clearDataFolder();
  if (!engine::Files::writeAtomically(GameDatabaseManager::makePath(name), cipher)) std::abort();
  GameDatabaseManager::instance()->load(name);
  RecordRules::run();
  return 0;
}
