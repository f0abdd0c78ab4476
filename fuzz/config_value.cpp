// Config values: a value text reads as an int and as a float, or as none, without a crash;
// an int that reads prints back to the same int.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "fuzz/support/FuzzEnvironment.h"
#include "game/data/tables/ConfigTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text = FuzzEnvironment::text(data, size);
  if (std::optional<int> value = ConfigRow::parseInt(text)) {
    if (ConfigRow::parseInt(std::to_string(*value)) != value) std::abort();
  }
  (void)ConfigRow::parseFloat(text);
  return 0;
}
