// BigInteger text: a number reads or is refused; what reads prints back to a text that reads
// to the same number, and its unit text (the one shown for gold) is made without a crash.

#include <cstdint>
#include <cstdlib>
#include <optional>

#include "engine/base/BigInteger.h"
#include "framework/core/maths/BigIntHelper.h"
#include "fuzz/support/FuzzEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::optional<BigInteger> value = engine::parseBigInteger(FuzzEnvironment::text(data, size));
  if (!value) return 0;
  std::optional<BigInteger> back = engine::parseBigInteger(value->get_str());
  if (!back || *back != *value) std::abort();
  (void)BigIntHelper::valueToUnit(*value);
  return 0;
}
