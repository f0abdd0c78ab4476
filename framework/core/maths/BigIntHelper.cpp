#include "framework/core/maths/BigIntHelper.h"

#include <charconv>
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

std::string BigIntHelper::valueToUnit(const BigInteger& value) {
  // The digits go to a buffer on the stack (or a reused one for huge amounts), so a label
  // costs one decimal conversion and no heap use.
  const mpz_srcptr number = value.get_mpz_t();
  char local[256];
  if (mpz_fits_slong_p(number)) {
    auto result = std::to_chars(local, local + sizeof local, mpz_get_si(number));
    return convertValueToUnit(std::string_view(local, static_cast<std::size_t>(result.ptr - local)));
  }
  const std::size_t capacity = mpz_sizeinbase(number, 10) + 2;
  if (capacity <= sizeof local) return convertValueToUnit(mpz_get_str(local, 10, number));
  thread_local std::vector<char> buffer;
  if (buffer.size() < capacity) buffer.resize(capacity);
  return convertValueToUnit(mpz_get_str(buffer.data(), 10, number));
}

std::string BigIntHelper::valueToUnit(std::string_view digits) { return convertValueToUnit(digits); }

std::string BigIntHelper::convertValueToUnit(std::string_view digits) {
  // No caller passes a negative amount; one shows as the minus sign and the amount's text.
  if (!digits.empty() && digits.front() == '-') {
    std::string text = "-";
    text += convertValueToUnit(digits.substr(1));
    return text;
  }
  const std::size_t n = digits.size();
  if (n <= static_cast<std::size_t>(m_pureDigit)) return std::string(digits);

  const std::size_t rest = n - m_pureDigit;
  std::size_t unit = rest / m_separateDigit;
  if (rest % m_separateDigit == 0) --unit;
  if (unit > static_cast<std::size_t>(m_unitsLastIndex)) unit = m_unitsLastIndex;
  // Everything above the unit's factor leads, so amounts beyond ZZ keep their size
  // (10^2109 reads 1000 ZZ).
  const std::size_t leading = n - m_separateDigit * (unit + 1);

  std::string_view decimals = digits.substr(leading, m_tailDigit);
  while (!decimals.empty() && decimals.back() == '0') decimals.remove_suffix(1);
  const std::string& unitText = units()[unit];

  std::string text;
  text.reserve(leading + 1 + decimals.size() + 1 + unitText.size());
  text.append(digits.substr(0, leading));
  if (!decimals.empty()) {
    text.push_back('.');
    text.append(decimals);
  }
  text.push_back(' ');
  text.append(unitText);
  return text;
}
