#pragma once

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>

// Every money-like quantity (gold, heart, stock, prices, costs) is an arbitrary-precision
// integer. Keep gmpxx expressions out of `auto`: they are lazy templates that dangle.
using BigInteger = mpz_class;

namespace engine {

// Parses an optional '-' followed by one or more decimal digits, nothing else (GMP alone
// would skip blanks and accept other bases).
std::optional<BigInteger> parseBigInteger(std::string_view text);

std::string toString(const BigInteger& value);

}  // namespace engine
