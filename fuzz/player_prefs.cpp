// The preferences file: any bytes in "PlayerPrefs.json" give a store (empty when they do not
// parse) without a crash; a value set from the input saves without throwing and, when it is
// text the store keeps (UTF-8), reads back after a reload.

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/assets/DataFolder.h"
#include "engine/assets/PlayerPrefs.h"
#include "fuzz/support/FuzzEnvironment.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzEnvironment::start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text = FuzzEnvironment::text(data, size);
  FuzzEnvironment::clearDataFolder();
  std::ofstream(engine::DataFolder::file("PlayerPrefs.json"), std::ios::binary | std::ios::trunc) << text;
  engine::PlayerPrefs::reload();
  (void)engine::PlayerPrefs::getString("Language");
  (void)engine::PlayerPrefs::getInt("Language");
  (void)engine::PlayerPrefs::getFloat("Language");
  std::string value(text.substr(0, 64));
  engine::PlayerPrefs::setString("Fuzz", value);
  bool kept = engine::PlayerPrefs::getString("Fuzz", "\x01") == value;
  if (!engine::PlayerPrefs::save()) std::abort();
  engine::PlayerPrefs::reload();
  if (kept && engine::PlayerPrefs::getString("Fuzz") != value) std::abort();
  return 0;
}
