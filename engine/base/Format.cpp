#include "engine/base/Format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

[[noreturn]] void badFormat() { throw FormatError("Input string was not in a correct format."); }

// A decimal number: value = 0.digits x 10^exponent; digits has no leading zeros and is
// empty for zero.
struct Decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;

  bool isZero() const { return digits.empty(); }

  void trim() {
    std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
      digits.clear();
      exponent = 0;
      return;
    }
    digits.erase(0, first);
    exponent -= static_cast<int>(first);
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
  }

  // Keeps `count` significant digits, rounding half away from zero.
  void roundSignificant(int count) {
    if (count < 0) count = 0;
    if (static_cast<int>(digits.size()) <= count) return;
    bool up = digits[count] >= '5';
    digits.resize(count);
    if (up) {
      int i = count - 1;
      for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
      if (i < 0) {
        digits.insert(digits.begin(), '1');
        ++exponent;
      } else {
        ++digits[i];
      }
    }
    trim();
  }
  // Keeps `decimals` digits after the point.
  void roundDecimals(int decimals) {
    int keep = exponent + decimals;
    if (keep < 0) {
      digits.clear();
      exponent = 0;
      return;
    }
    if (keep == 0 && !digits.empty()) {
      // 0.5 and more rounds up to one unit of the last kept place.
      if (digits[0] >= '5') {
        digits = "1";
        exponent = -decimals + 1;
      } else {
        digits.clear();
        exponent = 0;
      }
      return;
    }
    roundSignificant(keep);
  }
  void scale(int powerOfTen) {
    if (!isZero()) exponent += powerOfTen;
  }
  // Digits before the point ("" when the number is below 1).
  std::string integerDigits() const {
    if (exponent <= 0) return {};
    std::string result = digits.substr(0, std::min<std::size_t>(digits.size(), exponent));
    result.append(exponent - result.size(), '0');
    return result;
  }
  // The first `count` digits after the point.
  std::string fractionDigits(int count) const {
    std::string result;
    for (int i = 0; i < count; ++i) {
      int at = exponent + i;
      result += at >= 0 && at < static_cast<int>(digits.size()) ? digits[at] : '0';
    }
    return result;
  }
};

Decimal fromIntegerText(std::string text) {
  Decimal d;
  if (!text.empty() && text[0] == '-') {
    d.negative = true;
    text.erase(0, 1);
  }
  d.digits = std::move(text);
  d.exponent = static_cast<int>(d.digits.size());
  d.trim();
  return d;
}

// Significant digits of the exact decimal expansion of `magnitude` (finite, above zero),
// whose leading digit is at 10^decimalExponent. With m odd, m x 2^-k ends at the 10^-k
// place, since m x 5^k is odd; an integer needs its own digits.
int exactDigits(double magnitude, int decimalExponent) {
  int binaryExponent = 0;
  auto mantissa = static_cast<std::uint64_t>(std::ldexp(std::frexp(magnitude, &binaryExponent), 53));
  int lowestPower = binaryExponent - 53 + std::countr_zero(mantissa);
  return decimalExponent + 1 + (lowestPower < 0 ? -lowestPower : 0);
}

// The first digit of to_chars' scientific text moved next to the others: "d.ddde+x" -> the
// digits from `text` + 1 on; answers the decimal exponent.
int scientificDigits(char* text, char* end, std::string_view& digits) {
  char* e = std::find(text, end, 'e');
  text[1] = text[0];
  digits = std::string_view(text + 1, e - text - 1);
  int exponent = 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
  return exponent;
}

// |value| from its exact binary value rounded once to `significant` digits, halves away
// from zero. Rounding an already rounded text again (17 digits, then 15) can move the last
// digit, so this reads guard digits past the kept ones: to_chars rounds them to nearest,
// and only a guard of exactly 5000... leaves open whether the exact value is below the half;
// then its exact expansion decides.
Decimal fromFloating(double value, int significant) {
  Decimal d;
  d.negative = std::signbit(value);
  double magnitude = std::fabs(value);
  if (magnitude == 0.0) return d;
  constexpr int guard = 8;
  // The longest exact expansion of a double has 767 significant digits.
  char buffer[800];
  auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                               significant + guard - 1);
  std::string_view digits;
  int exponent = scientificDigits(buffer, written.ptr, digits);
  std::string_view tail = digits.substr(significant);
  if (tail[0] == '5' && tail.find_first_not_of('0', 1) == std::string_view::npos) {
    int exact = exactDigits(magnitude, exponent);
    written = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                            std::max(exact, significant + 1) - 1);
    exponent = scientificDigits(buffer, written.ptr, digits);
    tail = digits.substr(significant);
  }
  d.digits.assign(digits.data(), significant);
  d.exponent = exponent + 1;
  if (tail[0] >= '5') {
    int i = significant - 1;
    for (; i >= 0 && d.digits[i] == '9'; --i) d.digits[i] = '0';
    if (i < 0) {
      d.digits.insert(d.digits.begin(), '1');
      ++d.exponent;
    } else {
      ++d.digits[i];
    }
  }
  d.trim();
  return d;
}

struct Number {
  Decimal value;  // a float or double already rounded to `precision` digits
  bool integral = false;
  int precision = 15;  // significant digits of a float (7) or double (15)
  double floating = 0.0;  // the float or double itself, for "G" beyond `precision`
  std::uint64_t hexBits = 0;  // for X
  bool hexCapable = false;
};

std::string groupDigits(const std::string& digits, const Culture& culture) {
  std::string out;
  std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += culture.groupSeparator;
    out += digits[i];
  }
  return out;
}

std::string fixed(const Decimal& d, int decimals, bool grouped, const Culture& culture) {
  std::string integer = d.integerDigits();
  if (integer.empty()) integer.push_back('0');
  std::string text = grouped ? groupDigits(integer, culture) : integer;
  if (decimals > 0) text += culture.decimalSeparator + d.fractionDigits(decimals);
  return text;
}

std::string withSign(const Decimal& d, std::string body, const Culture& culture) {
  return d.negative && !d.isZero() ? culture.negativeSign + body : body;
}

std::string scientific(Decimal d, int decimals, char letter, int minExponentDigits, bool plusSign,
                       const Culture& culture) {
  if (!d.isZero()) d.roundSignificant(decimals + 1);
  std::string mantissa(1, d.isZero() ? '0' : d.digits[0]);
  if (decimals > 0) {
    mantissa += culture.decimalSeparator;
    for (int i = 1; i <= decimals; ++i) {
      mantissa += i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
    }
  }
  int exponent = d.isZero() ? 0 : d.exponent - 1;
  std::string exponentText = std::to_string(std::abs(exponent));
  if (static_cast<int>(exponentText.size()) < minExponentDigits) {
    exponentText.insert(0, minExponentDigits - exponentText.size(), '0');
  }
  std::string sign = exponent < 0 ? culture.negativeSign : (plusSign ? "+" : "");
  return withSign(d, mantissa + letter + sign + exponentText, culture);
}

std::string general(Decimal d, int precision, const Culture& culture) {
  d.roundSignificant(precision);
  if (d.isZero()) return "0";
  int exponent = d.exponent - 1;
  if (exponent >= -4 && exponent < precision) {
    int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.exponent);
    return withSign(d, fixed(d, decimals, false, culture), culture);
  }
  int decimals = static_cast<int>(d.digits.size()) - 1;
  return scientific(d, decimals, 'E', 2, true, culture);
}

std::string shortestRoundTrip(double value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

bool parseStandard(std::string_view specifier, char& letter, int& precision, bool& hasPrecision) {
  if (specifier.empty() || !std::isalpha(static_cast<unsigned char>(specifier[0]))) return false;
  if (specifier.size() > 3) return false;
  for (std::size_t i = 1; i < specifier.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(specifier[i]))) return false;
  }
  letter = specifier[0];
  hasPrecision = specifier.size() > 1;
  precision = hasPrecision ? std::atoi(std::string(specifier.substr(1)).c_str()) : 0;
  return true;
}

std::string formatStandard(Number number, char letter, int precision, bool hasPrecision,
                           const Culture& culture) {
  Decimal& d = number.value;
  switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'D': {
      if (!number.integral) badFormat();
      std::string digits = d.integerDigits();
      if (static_cast<int>(digits.size()) < precision) digits.insert(0, precision - digits.size(), '0');
      if (digits.empty()) digits.push_back('0');
      return withSign(d, digits, culture);
    }
    case 'N':
    case 'F': {
      int decimals = hasPrecision ? precision : culture.numberDecimalDigits;
      d.roundDecimals(decimals);
      return withSign(d, fixed(d, decimals, std::toupper(letter) == 'N', culture), culture);
    }
    case 'P': {
      int decimals = hasPrecision ? precision : culture.numberDecimalDigits;
      d.scale(2);
      d.roundDecimals(decimals);
      return withSign(d, fixed(d, decimals, true, culture) + " " + culture.percentSymbol, culture);
    }
    case 'E':
      return scientific(d, hasPrecision ? precision : 6, letter, 3, true, culture);
    case 'G': {
      bool digitsGiven = hasPrecision && precision > 0;
      if (number.integral && !digitsGiven) return withSign(d, d.isZero() ? "0" : d.integerDigits(), culture);
      if (!digitsGiven) return general(d, number.precision, culture);
      // Fewer digits round the float's or double's own digits again ("G3" of 99.95f is 100);
      // more start from the round-trip digits.
      if (!number.integral && precision > number.precision) {
        d = fromFloating(number.floating, number.precision == 7 ? 9 : 17);
      }
      return general(d, precision, culture);
    }
    case 'X': {
      if (!number.hexCapable) badFormat();
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, letter == 'X' ? "%llX" : "%llx",
                    static_cast<unsigned long long>(number.hexBits));
      std::string text(buffer);
      if (static_cast<int>(text.size()) < precision) text.insert(0, precision - text.size(), '0');
      return text;
    }
    default:
      badFormat();
  }
}

// The sections of a custom format, split at ';' outside quotes and escapes: positive,
// negative, zero.
struct Sections {
  std::array<std::string_view, 3> text;
  int count = 0;

  // The section at `index`, or the first when that one is missing or empty.
  int pick(int index) const { return index < count && !text[index].empty() ? index : 0; }
};

Sections splitSections(std::string_view specifier) {
  Sections sections;
  auto add = [&sections](std::string_view section) {
    if (sections.count == 3) badFormat();
    sections.text[sections.count++] = section;
  };
  std::size_t start = 0;
  char quote = 0;
  for (std::size_t i = 0; i < specifier.size(); ++i) {
    char c = specifier[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\\') {
      ++i;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == ';') {
      add(specifier.substr(start, i - start));
      start = i + 1;
    }
  }
  add(specifier.substr(start));
  return sections;
}

// The length of the exponent marker at `at`: E or e, an optional sign and at least one zero
// ("E0", "e+00", "E-0"); 0 when there is none (a lone E is text).
std::size_t exponentMarker(std::string_view pattern, std::size_t at) {
  if (pattern[at] != 'E' && pattern[at] != 'e') return 0;
  std::size_t i = at + 1;
  if (i < pattern.size() && (pattern[i] == '+' || pattern[i] == '-')) ++i;
  std::size_t zeros = i;
  while (i < pattern.size() && pattern[i] == '0') ++i;
  return i > zeros ? i - at : 0;
}

// What a custom section asks of the number, read before writing it.
struct CustomShape {
  int integerPlaceholders = 0;
  int firstZeroIndex = -1;  // among the integer placeholders
  int decimalPlaces = 0;
  int lastFractionZero = 0;  // fraction places up to the last '0' (always written)
  bool grouping = false;
  bool scientific = false;
  int scale = 0;  // power of ten from %, ‰ and commas before the point
};

CustomShape readShape(std::string_view pattern) {
  CustomShape shape;
  bool seenPoint = false;
  int pendingCommas = 0, scaleCommas = 0, percent = 0, permille = 0;
  std::string_view permilleUtf8 = "\xE2\x80\xB0";
  // Commas between integer placeholders group; commas right before the point (or the end of
  // the number) divide by 1000 each.
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '\\') {
      ++i;
      continue;
    }
    if (c == '\'' || c == '"') {
      std::size_t end = pattern.find(c, i + 1);
      i = end == std::string_view::npos ? pattern.size() : end;
      continue;
    }
    if (std::size_t marker = exponentMarker(pattern, i)) {
      shape.scientific = true;
      i += marker - 1;
      continue;
    }
    if (c == '0' || c == '#') {
      if (pendingCommas > 0 && !seenPoint) shape.grouping = true;
      pendingCommas = 0;
      if (seenPoint) {
        ++shape.decimalPlaces;
        if (c == '0') shape.lastFractionZero = shape.decimalPlaces;
      } else {
        if (c == '0' && shape.firstZeroIndex < 0) shape.firstZeroIndex = shape.integerPlaceholders;
        ++shape.integerPlaceholders;
      }
    } else if (c == ',') {
      if (!seenPoint && shape.integerPlaceholders > 0) ++pendingCommas;
    } else if (c == '.') {
      if (!seenPoint) {
        scaleCommas = pendingCommas;
        pendingCommas = 0;
      }
      seenPoint = true;
    } else if (c == '%') {
      ++percent;
    } else if (pattern.substr(i, permilleUtf8.size()) == permilleUtf8) {
      ++permille;
      i += permilleUtf8.size() - 1;
    }
  }
  if (!seenPoint) scaleCommas = pendingCommas;
  shape.scale = -3 * scaleCommas + 2 * percent + 3 * permille;
  return shape;
}

// Copies the quoted text or escaped character at `i` to `out` and moves `i` onto its last
// character; false when `i` starts neither.
bool copyLiteral(std::string_view pattern, std::size_t& i, std::string& out) {
  char c = pattern[i];
  if (c == '\\') {
    if (i + 1 < pattern.size()) out += pattern[++i];
    return true;
  }
  if (c == '\'' || c == '"') {
    std::size_t end = pattern.find(c, i + 1);
    if (end == std::string_view::npos) end = pattern.size();
    out.append(pattern.substr(i + 1, end - i - 1));
    i = end;
    return true;
  }
  return false;
}

// Integer digits go right to left onto the integer placeholders; extra leading digits join
// the first one.
std::string writeFixed(const Decimal& d, std::string_view pattern, const CustomShape& shape,
                       const Culture& culture) {
  int minInteger = shape.firstZeroIndex < 0 ? 0 : shape.integerPlaceholders - shape.firstZeroIndex;
  std::string integer = d.integerDigits();
  if (static_cast<int>(integer.size()) < minInteger) integer.insert(0, minInteger - integer.size(), '0');
  std::string fraction = d.fractionDigits(shape.decimalPlaces);
  while (static_cast<int>(fraction.size()) > shape.lastFractionZero && fraction.back() == '0') fraction.pop_back();

  std::string out;
  int integerSeen = 0;
  int fractionSeen = 0;
  bool seenPoint = false;
  std::string groupedInteger = shape.grouping ? groupDigits(integer, culture) : integer;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (copyLiteral(pattern, i, out)) continue;
    if (c == '0' || c == '#') {
      if (!seenPoint) {
        ++integerSeen;
        if (shape.grouping) {
          if (integerSeen == 1) out += groupedInteger;
        } else {
          int fromRight = shape.integerPlaceholders - integerSeen;  // 0 for the last placeholder
          int size = static_cast<int>(integer.size());
          if (integerSeen == 1 && size > shape.integerPlaceholders) {
            out += integer.substr(0, size - shape.integerPlaceholders + 1);
          } else if (fromRight < size) {
            out += integer[size - 1 - fromRight];
          }
        }
      } else {
        if (fractionSeen < static_cast<int>(fraction.size())) out += fraction[fractionSeen];
        ++fractionSeen;
      }
      continue;
    }
    if (c == '.') {
      if (!seenPoint) {
        seenPoint = true;
        if (!fraction.empty()) out += culture.decimalSeparator;
      }
      continue;
    }
    if (c == ',') continue;
    if (c == '%') {
      out += culture.percentSymbol;
      continue;
    }
    out += c;
  }
  return out;
}

// The digits go left to right, one per placeholder (a placeholder past them writes '0' up
// to the last '0' of the pattern); the first exponent marker writes the power of ten that
// puts the point after the integer placeholders, at least as many digits as its zeros (up to
// ten). A later marker is text.
std::string writeScientific(const Decimal& d, std::string_view pattern, const CustomShape& shape,
                            const Culture& culture) {
  int exponent = d.isZero() ? 0 : d.exponent - shape.integerPlaceholders;
  std::size_t next = 0;
  int place = shape.integerPlaceholders;  // 1 at the last integer placeholder, 0 at the first fraction one
  bool seenPoint = false;
  bool exponentWritten = false;
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (copyLiteral(pattern, i, out)) continue;
    if (c == '0' || c == '#') {
      if (next < d.digits.size()) {
        out += d.digits[next++];
      } else if (place > -shape.lastFractionZero) {
        out += '0';
      }
      --place;
      continue;
    }
    if (c == '.') {
      if (!seenPoint && (shape.lastFractionZero > 0 || (shape.decimalPlaces > 0 && next < d.digits.size()))) {
        out += culture.decimalSeparator;
      }
      seenPoint = true;
      continue;
    }
    if (c == ',') continue;
    if (c == '%') {
      out += culture.percentSymbol;
      continue;
    }
    if (std::size_t marker = exponentMarker(pattern, i)) {
      if (exponentWritten) {
        out.append(pattern.substr(i, marker));
      } else {
        exponentWritten = true;
        bool plus = pattern[i + 1] == '+';
        int zeros = static_cast<int>(marker) - 1 - (plus || pattern[i + 1] == '-' ? 1 : 0);
        out += c;
        if (exponent < 0) {
          out += culture.negativeSign;
        } else if (plus) {
          out += '+';
        }
        std::string digits = std::to_string(std::abs(exponent));
        int minimum = std::min(zeros, 10);
        if (static_cast<int>(digits.size()) < minimum) out.append(minimum - digits.size(), '0');
        out += digits;
      }
      i += marker - 1;
      continue;
    }
    out += c;
  }
  return out;
}

// Formats |d| with one custom section; the sign is the caller's.
std::string formatCustomSection(Decimal d, std::string_view pattern, const Culture& culture, bool& roundedToZero) {
  CustomShape shape = readShape(pattern);
  d.scale(shape.scale);
  if (shape.scientific) {
    if (!d.isZero()) d.roundSignificant(shape.integerPlaceholders + shape.decimalPlaces);
  } else {
    d.roundDecimals(shape.decimalPlaces);
  }
  roundedToZero = d.isZero();
  return shape.scientific ? writeScientific(d, pattern, shape, culture) : writeFixed(d, pattern, shape, culture);
}

std::string formatCustom(const Number& number, std::string_view specifier, const Culture& culture) {
  Sections sections = splitSections(specifier);
  const Decimal& value = number.value;
  bool negative = value.negative && !value.isZero();
  int chosen = sections.pick(value.isZero() ? 2 : negative ? 1 : 0);
  bool roundedToZero = false;
  std::string text = formatCustomSection(value, sections.text[chosen], culture, roundedToZero);
  if (roundedToZero) {
    // What rounds to zero is written as zero: by the zero section, else the first, unsigned.
    int zero = sections.pick(2);
    return zero == chosen ? text : formatCustomSection(Decimal{}, sections.text[zero], culture, roundedToZero);
  }
  if (negative && chosen == 0) text.insert(0, culture.negativeSign);
  return text;
}

bool toNumber(const FormatArg& arg, Number& number) {
  const FormatArg::Value& value = arg.value();
  if (auto* v = std::get_if<std::int64_t>(&value)) {
    number.value = fromIntegerText(std::to_string(*v));
    number.integral = true;
    number.hexCapable = true;
    number.hexBits = static_cast<std::uint64_t>(*v);
    int bits = 8 * arg.integerBytes();
    if (bits < 64) number.hexBits &= (std::uint64_t{1} << bits) - 1;
    return true;
  }
  if (auto* v = std::get_if<std::uint64_t>(&value)) {
    number.value = fromIntegerText(std::to_string(*v));
    number.integral = true;
    number.hexCapable = true;
    number.hexBits = *v;
    return true;
  }
  if (auto* v = std::get_if<BigInteger>(&value)) {
    number.value = fromIntegerText(v->get_str());
    number.integral = true;
    if (v->fits_ulong_p()) {
      number.hexCapable = true;
      number.hexBits = v->get_ui();
    }
    return true;
  }
  if (auto* v = std::get_if<float>(&value)) {
    number.precision = 7;
    number.floating = *v;
  } else if (auto* v = std::get_if<double>(&value)) {
    number.floating = *v;
  } else {
    return false;
  }
  number.value = fromFloating(number.floating, number.precision);
  return true;
}

// The widest alignment a format may ask for: a wider one is a broken text, not a layout.
constexpr int maxAlignment = 1000;

// Characters of UTF-8 text: every byte but the continuation bytes.
std::size_t codePoints(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string formatFloatingSpecial(double value, const Culture& culture) {
  if (std::isnan(value)) return "NaN";
  return value > 0 ? "Infinity" : culture.negativeSign + "Infinity";
}

}  // namespace

std::string formatValue(const FormatArg& arg, std::string_view specifier, const Culture& culture) {
  const FormatArg::Value& value = arg.value();
  if (std::holds_alternative<std::monostate>(value)) return {};
  if (auto* v = std::get_if<bool>(&value)) return *v ? "True" : "False";
  if (auto* v = std::get_if<std::string>(&value)) return *v;
  if (auto* v = std::get_if<DateTime>(&value)) {
    return v->toString(specifier.empty() ? std::string_view("MM/dd/yyyy HH:mm:ss") : specifier);
  }
  if (auto* v = std::get_if<TimeSpan>(&value)) {
    if (specifier.empty() || specifier == "c" || specifier == "t" || specifier == "T") return v->toString();
    try {
      return v->toString(specifier);
    } catch (const std::invalid_argument&) {
      badFormat();
    }
  }
  double floating = 0.0;
  bool isFloating = false;
  if (auto* v = std::get_if<double>(&value)) floating = *v, isFloating = true;
  if (auto* v = std::get_if<float>(&value)) floating = *v, isFloating = true;
  if (isFloating && !std::isfinite(floating)) return formatFloatingSpecial(floating, culture);

  Number number;
  toNumber(arg, number);
  if (specifier.empty()) return formatStandard(std::move(number), 'G', 0, false, culture);
  char letter;
  int precision;
  bool hasPrecision;
  if (parseStandard(specifier, letter, precision, hasPrecision)) {
    if (std::toupper(static_cast<unsigned char>(letter)) == 'R') {
      if (!isFloating) return formatStandard(std::move(number), 'G', 0, false, culture);
      std::string text = std::holds_alternative<float>(value)
                             ? [&] {
                                 char buffer[64];
                                 auto r = std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(value));
                                 return std::string(buffer, r.ptr);
                               }()
                             : shortestRoundTrip(floating);
      if (culture.decimalSeparator != ".") {
        if (auto at = text.find('.'); at != std::string::npos) text.replace(at, 1, culture.decimalSeparator);
      }
      return text;
    }
    return formatStandard(std::move(number), letter, precision, hasPrecision, culture);
  }
  return formatCustom(std::move(number), specifier, culture);
}

std::string format(std::string_view composite, std::span<const FormatArg> args, const Culture& culture) {
  std::string out;
  out.reserve(composite.size() + 16);
  for (std::size_t i = 0; i < composite.size(); ++i) {
    char c = composite[i];
    if (c == '}') {
      if (i + 1 < composite.size() && composite[i + 1] == '}') {
        out += '}';
        ++i;
        continue;
      }
      badFormat();
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < composite.size() && composite[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    std::size_t end = composite.find('}', i + 1);
    if (end == std::string_view::npos) badFormat();
    std::string_view item = composite.substr(i + 1, end - i - 1);
    if (item.find('{') != std::string_view::npos) badFormat();  // "{0{1}": the first one never closed
    i = end;
    std::string_view numberFormat;
    if (auto colon = item.find(':'); colon != std::string_view::npos) {
      numberFormat = item.substr(colon + 1);
      item = item.substr(0, colon);
    }
    int alignment = 0;
    if (auto comma = item.find(','); comma != std::string_view::npos) {
      std::string_view alignText = item.substr(comma + 1);
      while (!alignText.empty() && alignText.front() == ' ') alignText.remove_prefix(1);
      while (!alignText.empty() && alignText.back() == ' ') alignText.remove_suffix(1);
      auto [ptr, ec] = std::from_chars(alignText.data(), alignText.data() + alignText.size(), alignment);
      if (ec != std::errc() || ptr != alignText.data() + alignText.size()) badFormat();
      if (alignment < -maxAlignment || alignment > maxAlignment) badFormat();
      item = item.substr(0, comma);
    }
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    std::size_t index = 0;
    auto [ptr, ec] = std::from_chars(item.data(), item.data() + item.size(), index);
    if (item.empty() || ec != std::errc() || ptr != item.data() + item.size()) badFormat();
    if (index >= args.size()) {
      throw FormatError("Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
    }
    std::string text = formatValue(args[index], numberFormat, culture);
    std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
    std::size_t length = codePoints(text);
    if (length < width && alignment > 0) out.append(width - length, ' ');
    out += text;
    if (length < width && alignment < 0) out.append(width - length, ' ');
  }
  return out;
}

}  // namespace engine
