#include "framework/core/maths/BigIntHelper.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace {

// The name at a position of the unit sequence: bijective base 26 over A ... Z.
std::string unitName(std::size_t index) {
  std::string name;
  std::size_t number = index + 1;
  while (number > 0) {
    --number;
    name.insert(name.begin(), static_cast<char>('A' + number % 26));
    number /= 26;
  }
  return name;
}

}  // namespace

std::string BigIntHelper::UnitNames::next() { return unitName(m_index++); }

std::span<const std::string> BigIntHelper::units() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> result;
    UnitNames sequence = generate();
    for (std::string name = sequence.next(); name.size() <= static_cast<std::size_t>(m_unitCapacity);
         name = sequence.next()) {
      result.push_back(std::move(name));
    }
    return result;
  }();
  return names;
}

namespace {

// The unit of an amount of `count` digits (more than m_pureDigit): A for four to six
// digits, B for seven to nine, ... and ZZ for everything from 2,107 digits on.
std::size_t unitIndex(std::size_t count) {
  const std::size_t rest = count - BigIntHelper::m_pureDigit;
  std::size_t unit = rest / BigIntHelper::m_separateDigit;
  if (rest % BigIntHelper::m_separateDigit == 0) --unit;
  return std::min<std::size_t>(unit, BigIntHelper::m_unitsLastIndex);
}

// How many trailing digits of an amount of `count` digits its unit text never shows:
// the unit's factor less the decimals. It never falls as the count grows, so dropping
// this many digits for a lower bound of the count keeps every digit that is shown.
std::size_t hiddenDigits(std::size_t count) {
  if (count <= static_cast<std::size_t>(BigIntHelper::m_pureDigit)) return 0;
  return BigIntHelper::m_separateDigit * (unitIndex(count) + 1) - BigIntHelper::m_tailDigit;
}

// Amounts of up to two machine words are read with machine arithmetic.
using Wide = unsigned __int128;
using SignedWide = __int128;

constexpr std::array<Wide, 39> powersOfTen = [] {  // 10^0 ... 10^38, the last below 2^128
  std::array<Wide, 39> powers{};
  Wide power = 1;
  for (std::size_t i = 0; i < powers.size(); ++i, power *= 10) powers[i] = power;
  return powers;
}();

// Decimal digits of an amount below 2^128 of `bits` bits, from the bit length and one
// comparison: 1233 / 4096 (log10(2) rounded up) gives the count less one, or the count.
std::size_t digitCount(Wide amount, std::size_t bits) {
  if (amount == 0) return 1;
  const std::size_t estimate = bits * 1233 >> 12;
  return estimate + (amount >= powersOfTen[estimate] ? 1 : 0);
}

double toDouble(Wide value) {
  return static_cast<double>(static_cast<std::uint64_t>(value >> 64)) * 0x1p64 +
         static_cast<double>(static_cast<std::uint64_t>(value));
}

// floor(amount / 10^hidden) for the counts of hidden digits that hiddenDigits() gives: at
// most five digits are left. Below 2^64 the divisor is a constant and becomes a
// multiplication. Above, the quotient of two doubles is off by at most one either way, and
// the remainder of such a candidate fits a signed word even where the product wraps.
std::uint64_t withoutDigits(Wide amount, std::size_t hidden) {
  if (amount >> 64 == 0) {
    const auto word = static_cast<std::uint64_t>(amount);
    switch (hidden) {
      case 0: return word;
      case 1: return word / 10;
      case 4: return word / 10'000;
      case 7: return word / 10'000'000;
      case 10: return word / 10'000'000'000;
      case 13: return word / 10'000'000'000'000;
      case 16: return word / 10'000'000'000'000'000;
      default: break;  // not a count of hidden digits below 2^64
    }
  }
  const Wide power = powersOfTen[hidden];
  auto head = static_cast<std::uint64_t>(toDouble(amount) / toDouble(power));
  const auto rest = static_cast<SignedWide>(amount - head * power);
  if (rest < 0) {
    --head;
  } else if (rest >= static_cast<SignedWide>(power)) {
    ++head;
  }
  return head;
}

// Writes the unit's name as units() lists it, worked out here instead of looked up: A ... Z,
// then AA ... ZZ.
char* putUnitName(char* at, std::size_t unit) {
  constexpr std::size_t letters = 26;
  if (unit >= letters) *at++ = static_cast<char>('A' + unit / letters - 1);
  *at++ = static_cast<char>('A' + unit % letters);
  return at;
}

// The most digits an amount shown with at most three leading digits has: 2,109, ZZ's.
constexpr std::size_t lastUnitCount =
    BigIntHelper::m_separateDigit * (BigIntHelper::m_unitsLastIndex + 1) + BigIntHelper::m_pureDigit;

// The unit text of an amount of `count` digits, from four to lastUnitCount, whose leading
// digits and the two after them are `shown`: the same text as the whole decimal text's,
// put together from the number with no text in between.
std::string shownUnitText(std::uint64_t shown, std::size_t count) {
  static_assert(BigIntHelper::m_tailDigit == 2, "the decimals are the last two digits of `shown`");
  const std::uint64_t leading = shown / 100;
  const std::uint64_t decimals = shown % 100;
  char text[16];
  char* at = text;
  if (leading >= 100) *at++ = static_cast<char>('0' + leading / 100);
  if (leading >= 10) *at++ = static_cast<char>('0' + leading / 10 % 10);
  *at++ = static_cast<char>('0' + leading % 10);
  if (decimals != 0) {  // trailing zeros of the decimals are cut
    *at++ = '.';
    *at++ = static_cast<char>('0' + decimals / 10);
    if (decimals % 10 != 0) *at++ = static_cast<char>('0' + decimals % 10);
  }
  *at++ = ' ';
  at = putUnitName(at, unitIndex(count));
  return std::string(text, static_cast<std::size_t>(at - text));
}

// What one thread reuses between calls: the powers of ten that unit texts divide by
// (10^(3u + 1) at index u, each made on first use) and the quotient's storage.
struct Scratch {
  std::vector<BigInteger> powers = std::vector<BigInteger>(BigIntHelper::m_unitsLastIndex + 1);
  BigInteger head;
  std::string headText;  // the quotient's digits when it outgrows a machine word (beyond ZZ)

  mpz_srcptr powerOfTen(std::size_t exponent) {
    BigInteger& power = powers[exponent / BigIntHelper::m_separateDigit];
    if (mpz_sgn(power.get_mpz_t()) == 0) mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power.get_mpz_t();
  }
};

Scratch& scratch() {
  thread_local Scratch reused;
  return reused;
}

}  // namespace

std::string BigIntHelper::valueToUnit(const BigInteger& value) {
  const mpz_srcptr number = value.get_mpz_t();
  // No caller passes a negative amount; one shows as the minus sign and the amount's text.
  if (mpz_sgn(number) < 0) {
    mpz_t magnitude;
    mpz_roinit_n(magnitude, mpz_limbs_read(number), static_cast<mp_size_t>(mpz_size(number)));
    std::string text = "-";
    text += unitTextOf(magnitude);
    return text;
  }
  return unitTextOf(number);
}

std::string BigIntHelper::unitTextOf(mpz_srcptr magnitude) {
  static_assert(GMP_NUMB_BITS == 64, "amounts of two limbs are read as one 128-bit word");
  if (mpz_size(magnitude) <= 2) {
    const std::uint64_t high = mpz_getlimbn(magnitude, 1);
    const std::uint64_t low = mpz_getlimbn(magnitude, 0);
    const Wide amount = static_cast<Wide>(high) << 64 | low;
    const std::size_t bits = high ? 64 + std::bit_width(high) : std::bit_width(low);
    const std::size_t count = digitCount(amount, bits);
    if (count <= static_cast<std::size_t>(m_pureDigit)) return std::to_string(low);
    return shownUnitText(withoutDigits(amount, hiddenDigits(count)), count);
  }
  // x >= 2^(bits - 1) has at least floor((bits - 1) log10 2) + 1 digits (with log10 2 rounded
  // down, so this stays a lower bound), and at most two more. Dividing away the digits hidden
  // at that count leaves the shown ones and perhaps three more; the quotient's length then
  // gives the exact count.
  const std::size_t bits = mpz_sizeinbase(magnitude, 2);
  const std::uint64_t log10Of2 = 1292913986;  // log10(2) * 2^32, rounded down
  const std::size_t atLeast = static_cast<std::size_t>((bits - 1) * log10Of2 >> 32) + 1;
  const std::size_t hidden = hiddenDigits(atLeast);
  Scratch& reused = scratch();
  mpz_tdiv_q(reused.head.get_mpz_t(), magnitude, reused.powerOfTen(hidden));
  const mpz_srcptr head = reused.head.get_mpz_t();
  if (mpz_fits_ulong_p(head)) {
    const std::uint64_t first = mpz_get_ui(head);
    const std::size_t count = hidden + digitCount(first, static_cast<std::size_t>(std::bit_width(first)));
    if (count <= lastUnitCount) {
      const auto extra = static_cast<std::uint64_t>(powersOfTen[hiddenDigits(count) - hidden]);
      return shownUnitText(first / extra, count);
    }
  }
  // Beyond the last unit every leading digit is shown.
  reused.headText.resize(mpz_sizeinbase(head, 10) + 2);
  const std::string_view headDigits = mpz_get_str(reused.headText.data(), 10, head);
  return unitText(headDigits, hidden + headDigits.size());
}

std::string BigIntHelper::valueToUnit(std::string_view digits) { return convertValueToUnit(digits); }

std::string BigIntHelper::convertValueToUnit(std::string_view digits) {
  // No caller passes a negative amount; one shows as the minus sign and the amount's text.
  if (!digits.empty() && digits.front() == '-') {
    std::string text = "-";
    text += convertValueToUnit(digits.substr(1));
    return text;
  }
  return unitText(digits, digits.size());
}

std::string BigIntHelper::unitText(std::string_view head, std::size_t count) {
  if (count <= static_cast<std::size_t>(m_pureDigit)) return std::string(head);

  const std::size_t unit = unitIndex(count);
  // Everything above the unit's factor leads, so amounts beyond ZZ keep their size
  // (10^2109 reads 1000 ZZ).
  const std::size_t leading = count - m_separateDigit * (unit + 1);
  std::string_view decimals = head.substr(leading, m_tailDigit);
  while (!decimals.empty() && decimals.back() == '0') decimals.remove_suffix(1);
  char name[2];
  const std::string_view unitName(name, static_cast<std::size_t>(putUnitName(name, unit) - name));

  std::string text;
  text.reserve(leading + 1 + decimals.size() + 1 + unitName.size());
  text.append(head.substr(0, leading));
  if (!decimals.empty()) {
    text.push_back('.');
    text.append(decimals);
  }
  text.push_back(' ');
  text.append(unitName);
  return text;
}
