#include "engine/base/Format.h"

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

Decimal fromFloating(double value, int significant) {
  Decimal d;
  d.negative = std::signbit(value);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, std::fabs(value));
  // buffer: d.ddddde[+-]xx
  std::string text(buffer);
  std::size_t e = text.find('e');
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') d.digits += text[i];
  }
  d.exponent = std::atoi(text.c_str() + e + 1) + 1;
  d.trim();
  return d;
}

struct Number {
  Decimal value;
  bool integral = false;
  int precision = 15;  // significant digits the value holds (floating) or 0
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
  if (exponent >= -5 && exponent < precision) {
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
      if (!number.integral) d.roundSignificant(number.precision);
      d.roundDecimals(decimals);
      return withSign(d, fixed(d, decimals, std::toupper(letter) == 'N', culture), culture);
    }
    case 'P': {
      int decimals = hasPrecision ? precision : culture.numberDecimalDigits;
      if (!number.integral) d.roundSignificant(number.precision);
      d.scale(2);
      d.roundDecimals(decimals);
      return withSign(d, fixed(d, decimals, true, culture) + " " + culture.percentSymbol, culture);
    }
    case 'E': {
      if (!number.integral) d.roundSignificant(number.precision);
      return scientific(d, hasPrecision ? precision : 6, letter, 3, true, culture);
    }
    case 'G': {
      int digits = hasPrecision && precision > 0 ? precision : number.precision;
      if (number.integral && !(hasPrecision && precision > 0)) {
        return withSign(d, d.isZero() ? "0" : d.integerDigits(), culture);
      }
      return general(d, digits, culture);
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

std::vector<std::string_view> splitSections(std::string_view specifier) {
  std::vector<std::string_view> sections;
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
      sections.push_back(specifier.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(specifier.substr(start));
  return sections;
}

// Formats |d| with one custom section; sign handling is the caller's.
std::string formatCustomSection(Decimal d, int sourcePrecision, bool integral, std::string_view pattern,
                                const Culture& culture, bool& roundedToZero) {
  // Pass 1: read the shape of the pattern.
  int integerPlaceholders = 0, firstZeroIndex = -1, decimalPlaces = 0, lastFractionZero = 0;
  bool seenPoint = false, grouping = false;
  int pendingCommas = 0, scaleCommas = 0, percent = 0, permille = 0;
  int placeholderIndex = 0;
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
    if (c == '0' || c == '#') {
      if (pendingCommas > 0 && !seenPoint) grouping = true;
      pendingCommas = 0;
      if (seenPoint) {
        ++decimalPlaces;
        if (c == '0') lastFractionZero = decimalPlaces;
      } else {
        if (c == '0' && firstZeroIndex < 0) firstZeroIndex = placeholderIndex;
        ++integerPlaceholders;
        ++placeholderIndex;
      }
    } else if (c == ',') {
      if (!seenPoint && integerPlaceholders > 0) ++pendingCommas;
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
  int scale = -3 * scaleCommas + 2 * percent + 3 * permille;
  if (!integral) d.roundSignificant(sourcePrecision);
  d.scale(scale);
  d.roundDecimals(decimalPlaces);
  roundedToZero = d.isZero();

  int minInteger = firstZeroIndex < 0 ? 0 : integerPlaceholders - firstZeroIndex;
  std::string integer = d.integerDigits();
  if (static_cast<int>(integer.size()) < minInteger) integer.insert(0, minInteger - integer.size(), '0');
  std::string fraction = d.fractionDigits(decimalPlaces);
  while (static_cast<int>(fraction.size()) > lastFractionZero && fraction.back() == '0') fraction.pop_back();

  // Pass 2: write. Integer digits go right to left onto the integer placeholders; extra
  // leading digits join the first one.
  std::string out;
  int integerSeen = 0;
  int fractionSeen = 0;
  seenPoint = false;
  std::string groupedInteger = grouping ? groupDigits(integer, culture) : integer;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '\\') {
      if (i + 1 < pattern.size()) out += pattern[++i];
      continue;
    }
    if (c == '\'' || c == '"') {
      std::size_t end = pattern.find(c, i + 1);
      if (end == std::string_view::npos) end = pattern.size();
      out.append(pattern.substr(i + 1, end - i - 1));
      i = end;
      continue;
    }
    if (c == '0' || c == '#') {
      if (!seenPoint) {
        ++integerSeen;
        if (grouping) {
          if (integerSeen == 1) out += groupedInteger;
        } else {
          int fromRight = integerPlaceholders - integerSeen;  // 0 for the last placeholder
          int size = static_cast<int>(integer.size());
          if (integerSeen == 1 && size > integerPlaceholders) {
            out += integer.substr(0, size - integerPlaceholders + 1);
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
        if (!fraction.empty()) {
          out += culture.decimalSeparator;
        }
      }
      continue;
    }
    if (c == ',') continue;
    if (c == '%') {
      out += culture.percentSymbol;
      continue;
    }
    if (c == ';') break;
    out += c;
  }
  return out;
}

std::string formatCustom(Number number, std::string_view specifier, const Culture& culture) {
  std::vector<std::string_view> sections = splitSections(specifier);
  if (sections.size() > 3) badFormat();
  bool negative = number.value.negative && !number.value.isZero();
  bool roundedToZero = false;
  std::string_view section = sections[0];
  bool explicitNegative = false;
  if (negative && sections.size() >= 2 && !sections[1].empty()) {
    section = sections[1];
    explicitNegative = true;
  }
  std::string text = formatCustomSection(number.value, number.precision, number.integral, section,
                                         culture, roundedToZero);
  if (roundedToZero && sections.size() == 3 && !sections[2].empty()) {
    return formatCustomSection(Decimal{}, number.precision, true, sections[2], culture, roundedToZero);
  }
  if (negative && !explicitNegative && !roundedToZero) text = culture.negativeSign + text;
  return text;
}

bool toNumber(const FormatArg::Value& value, Number& number) {
  if (auto* v = std::get_if<std::int64_t>(&value)) {
    number.value = fromIntegerText(std::to_string(*v));
    number.integral = true;
    number.hexCapable = true;
    number.hexBits = static_cast<std::uint64_t>(*v);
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
    number.value = fromFloating(*v, 9);
    number.precision = 7;
    return true;
  }
  if (auto* v = std::get_if<double>(&value)) {
    number.value = fromFloating(*v, 17);
    number.precision = 15;
    return true;
  }
  return false;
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
  toNumber(value, number);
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
    std::size_t width = static_cast<std::size_t>(std::abs(alignment));
    if (text.size() < width && alignment > 0) out.append(width - text.size(), ' ');
    out += text;
    if (text.size() < width && alignment < 0) out.append(width - text.size(), ' ');
  }
  return out;
}

}  // namespace engine
