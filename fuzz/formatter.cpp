// The composite formatter: the first bytes choose up to three arguments (kind and value), the
// rest is the format text. A text formats or throws engine::FormatError, nothing else; the
// same text as one value's number format likewise.

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/base/BigInteger.h"
#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "fuzz/support/FuzzEnvironment.h"

namespace {

// Takes `count` bytes off the front of the input (fewer when it is shorter).
std::uint64_t take(const std::uint8_t*& data, std::size_t& size, std::size_t count) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < count && size > 0; ++i, --size) value = value << 8 | *data++;
  return value;
}

engine::FormatArg argument(const std::uint8_t*& data, std::size_t& size) {
  std::uint64_t kind = take(data, size, 1) % 7;
  std::uint64_t bits = take(data, size, 8);
  switch (kind) {
    case 0: return static_cast<std::int64_t>(bits);
    case 1: {
      double value;
      std::memcpy(&value, &bits, sizeof value);
      return value;
    }
    case 2: {
      float value;
      auto low = static_cast<std::uint32_t>(bits);
      std::memcpy(&value, &low, sizeof value);
      return value;
    }
    case 3: return std::string(reinterpret_cast<const char*>(&bits), 8);
    case 4: {
      BigInteger value(static_cast<unsigned long>(bits));
      value *= value;
      return value;
    }
    case 5: return engine::DateTime(static_cast<std::int64_t>(bits % static_cast<std::uint64_t>(engine::DateTime::MaxTicks)));
    default: return {};
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<engine::FormatArg> args;
  for (std::uint64_t count = take(data, size, 1) % 4; count > 0; --count) args.push_back(argument(data, size));
  std::string_view text = FuzzEnvironment::text(data, size);
  try {
    (void)engine::format(text, args);
  } catch (const engine::FormatError&) {
  }
  try {
    (void)engine::formatValue(args.empty() ? engine::FormatArg(12345.678) : args.front(), text);
  } catch (const engine::FormatError&) {
  }
  return 0;
}
