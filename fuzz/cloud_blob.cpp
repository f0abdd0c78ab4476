// The cloud copy: the first byte picks what the rest is: the blob's bytes as the saved-games
// service hands them over, or the JSON inside it, which is encrypted first so that the search
// reaches the records. A blob is put in place whole or refused whole without a crash; then
// the game's rules run over the records.

#include <cstdint>
#include <span>
#include <string>

#include "framework/core/codec/AES.h"
#include "fuzz/support/FuzzEnvironment.h"
#include "fuzz/support/RecordRules.h"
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
  std::string_view rest = FuzzEnvironment::text(data + 1, size - 1);
  std::string blob = data[0] % 2 ? Tamlib::AES::Encode(rest, FuzzEnvironment::iv(), FuzzEnvironment::key())
                                 : std::string(rest);
  FuzzEnvironment::clearDataFolder();
  GameDatabaseManager::instance()->setCloudData(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(blob.data()), blob.size()));
  RecordRules::run();
  return 0;
}
