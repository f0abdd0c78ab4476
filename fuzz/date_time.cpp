// Date-time texts: a date reads or is refused, and what reads prints back in the round-trip
// form to the same instant. The rest of the input, as a span's custom format, formats or is
// refused with std::invalid_argument.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "fuzz/support/FuzzEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text = FuzzEnvironment::text(data, size);
  if (std::optional<engine::DateTime> date = engine::DateTime::parse(text)) {
    std::optional<engine::DateTime> back = engine::DateTime::parse(date->toString());
    if (!back || back->ticks() != date->ticks()) std::abort();
    (void)date->toString(text);
  }
  try {
    (void)engine::TimeSpan(static_cast<std::int64_t>(size) * 123'456'789).toString(text);
  } catch (const std::invalid_argument&) {
  }
  return 0;
}
