#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/BigInteger.h"

// Short texts of big amounts for labels: one to three leading digits, up to two decimals
// (cut, never rounded), a blank and a unit of one or two capital letters. A stands for
// thousands, B for millions, ... Z for 10^78, AA for 10^81, ... ZZ for 10^2106.
class BigIntHelper {
 public:
  // The endless sequence of unit names: A ... Z, then each earlier name followed by A ... Z.
  class UnitNames {
   public:
    std::string next();

   private:
    std::size_t m_index = 0;
  };

  // Reads only the digit count and the leading digits of the value, never its whole
  // decimal text: machine arithmetic below 2^128, above it one division by a cached power
  // of ten.
  static std::string valueToUnit(const BigInteger& value);
  static std::string valueToUnit(std::string_view digits);
  static std::string convertValueToUnit(std::string_view digits);
  static UnitNames generate() { return {}; }

  // The 702 unit names A ... ZZ, made once.
  static std::span<const std::string> units();

  static constexpr int m_pureDigit = 3;
  static constexpr int m_separateDigit = 3;
  static constexpr int m_tailDigit = 2;
  static constexpr int m_unitCapacity = 2;
  static constexpr int m_unitsLastIndex = 701;

 private:
  // The unit text of a non-negative amount of `count` digits whose first digits are `head`:
  // at least the leading digits and the two after them (all of them for a short amount).
  static std::string unitText(std::string_view head, std::size_t count);
  static std::string unitTextOf(mpz_srcptr magnitude);
};
