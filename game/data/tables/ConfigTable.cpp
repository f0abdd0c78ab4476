/*
 * Converts each config row's text into an int and a float when the row is initialized, so later
 * reads need no parsing. The two parsers work independently on the same text, and each checks the
 * form itself before handing it to a library parser.
 */
#include "game/data/tables/ConfigTable.h"

#include <charconv>

#include "framework/core/codec/NumberParsing.h"

namespace {

bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

void ConfigRow::initialize() {
  Tamlib::TableRow::initialize();
  // The forms are judged separately: "12.5" gives int 0 and float 12.5, while "7" gives 7 and 7.0.
  m_intValue = parseInt(m_value).value_or(0);
  m_floatVlaue = parseFloat(m_value).value_or(0.0f);
}

std::optional<int> ConfigRow::parseInt(std::string_view text) {
  text = trimmed(text);
  // Only blanks, a sign and digits: anything else the shared parser might take is refused.
  std::string_view digits = text;
  // Only this checking copy loses its sign; the parser below gets the full text, so "-12" stays
  // negative.
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
  if (digits.empty()) return std::nullopt;
  for (char c : digits) {
    if (!isDigit(c)) return std::nullopt;
  }
  return Tamlib::tryParseInt(text);
}

std::optional<float> ConfigRow::parseFloat(std::string_view text) {
  text = trimmed(text);
  bool negative = false;
  // std::from_chars accepts no leading '+', so the sign is taken off here and applied to the
  // result at the end.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Checks the form: digits [. digits] [e [sign] digits], with a digit before or after the point.
  std::size_t at = 0;
  std::size_t mantissaDigits = 0;
  while (at < text.size() && isDigit(text[at])) ++at, ++mantissaDigits;
  if (at < text.size() && text[at] == '.') {
    ++at;
    while (at < text.size() && isDigit(text[at])) ++at, ++mantissaDigits;
  }
  // Rejects "." and "e5" but lets ".5" and "5." through; words such as "inf", which from_chars
  // would take, also stop here.
  if (mantissaDigits == 0) return std::nullopt;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    std::size_t exponentDigits = 0;
    while (at < text.size() && isDigit(text[at])) ++at, ++exponentDigits;
    if (exponentDigits == 0) return std::nullopt;
  }
  if (at != text.size()) return std::nullopt;

  const char* first = text.data();
  const char* last = text.data() + text.size();
  float value = 0.0f;
  auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    // Too small for a normal float: the nearest subnormal or zero. Too large: no float value.
    double wide = 0.0;
    // Reading again as double tells the two cases apart: "1e39" is at least 1 and gives none,
    // "1e-50" is below 1 and narrows to 0. The test works for negative input too because the sign
    // is already removed.
    if (std::from_chars(first, last, wide, std::chars_format::general).ec != std::errc{} || wide >= 1.0) {
      return std::nullopt;
    }
    value = static_cast<float>(wide);
  } else if (error != std::errc{} || end != last) {
    return std::nullopt;
  }
  return negative ? -value : value;
}
