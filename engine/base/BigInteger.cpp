/*
 * Turns decimal text into GMP integers and back, checking the text before GMP sees it.
 */
#include "engine/base/BigInteger.h"

namespace engine {

std::optional<BigInteger> parseBigInteger(std::string_view text) {
  std::size_t start = (!text.empty() && text.front() == '-') ? 1 : 0;
  // Refuses both empty text and a lone minus sign.
  if (start == text.size()) return std::nullopt;
  for (std::size_t i = start; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  }
  BigInteger value;
  value.set_str(std::string(text), 10);
  return value;
}

std::string toString(const BigInteger& value) { return value.get_str(10); }

}  // namespace engine
