// Base64: any text decodes or is refused, never more; what decodes encodes to a text that
// decodes to the same bytes (blanks between groups are skipped, so the text itself may
// differ), and any bytes survive a round trip.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/base/Base64.h"
#include "fuzz/support/FuzzEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text = FuzzEnvironment::text(data, size);
  if (std::optional<std::string> bytes = engine::base64Decode(text)) {
    if (engine::base64Decode(engine::base64Encode(*bytes)) != bytes) std::abort();
  }
  std::optional<std::string> back = engine::base64Decode(engine::base64Encode(text));
  if (!back || *back != text) std::abort();
  return 0;
}
