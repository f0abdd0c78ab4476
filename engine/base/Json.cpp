/*
 * Turns scalar values and keys into JSON and back for the templates that walk a class's member
 * list, and tracks which keys of an object have been used. Scalar readers check the JSON kind and
 * range first, then report trouble through `fail` or `failKind` as a ReadError with an empty key;
 * callers further out add the path with `within`. An ObjectReader is built over one object, `take`
 * is called per described member, and `finish` must come last because it judges the flags that
 * `take` has set.
 */
#include "engine/base/Json.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/base/Log.h"

namespace engine::json {

// The base class is initialised before the members, so the message is built from `key` before
// `m_key` moves it away.
ReadError::ReadError(std::string key, const std::string& problem)
    : std::runtime_error(key.empty() ? "JSON: " + problem : "JSON member '" + key + "': " + problem),
      m_key(std::move(key)),
      m_problem(problem) {}

// Builds the path from the inside out: "cost" within "[2]" gives "[2].cost", and that within
// "rows" gives "rows[2].cost". An index gets no dot before it. The new error starts from the bare
// problem text, so the "JSON member" prefix appears once however deep the nesting.
ReadError ReadError::within(std::string_view outer) const {
  std::string path(outer);
  if (!m_key.empty()) {
    if (m_key.front() != '[') path += '.';
    path += m_key;
  }
  return ReadError(std::move(path), m_problem);
}

Value parse(std::string_view text) {
  try {
    return Value::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& error) {
    // A syntax error, and also a number too large for a double ("1e400").
    throw ReadError("", std::string("malformed text: ") + error.what());
  }
}

// The library's default handler throws on invalid UTF-8; `replace` lets the rest of the value
// still be written.
std::string dump(const Value& value) { return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

namespace detail {

// Folds ASCII letters only, byte by byte, so other UTF-8 characters must match exactly. Folding
// never changes the length, which is why unequal sizes can be rejected at once.
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    char y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

const char* kindName(const Value& json) { return json.type_name(); }

void fail(const std::string& problem) { throw ReadError("", problem); }

void warnUnnamed(const std::string& number, std::string_view enumeration, std::string_view kept) {
  Log::warning("JSON: " + number + " names no value of " + std::string(enumeration) + "; the member keeps " +
               (kept.empty() ? std::string("its value") : std::string(kept)));
}

void failKind(const Value& json, std::string_view expected) {
  fail("expected " + std::string(expected) + ", found " + kindName(json));
}

namespace {

// Non-finite numbers have no JSON form; they are stored as these texts.
Value writeNonFinite(double value) {
  // NaN has to be tested first: it compares false with 0 and would otherwise come out as
  // "-Infinity".
  if (std::isnan(value)) return "NaN";
  return value > 0 ? "Infinity" : "-Infinity";
}

}  // namespace

Value writeFloat(float value) {
  if (!std::isfinite(value)) return writeNonFinite(value);
  // The shortest text that reads back to this float, held as the double it denotes, so the
  // JSON shows 0.1 rather than the double nearest to 0.1f.
  char text[32];
  // `to_chars` adds no terminator, which `strtod` needs. The shortest form of a float is far below
  // 32 characters, so there is room for it.
  auto result = std::to_chars(text, text + sizeof text, value);
  *result.ptr = '\0';
  return std::strtod(text, nullptr);
}

Value writeDouble(double value) {
  if (!std::isfinite(value)) return writeNonFinite(value);
  return value;
}

// Accepts integers as well as fractions, plus the three exact texts that `writeNonFinite`
// produces. Another spelling, such as "nan", fails like a wrong kind.
double readDouble(const Value& json) {
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) {
    const std::string& text = json.get_ref<const std::string&>();
    if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<double>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
  }
  failKind(json, "a number");
}

Value writeDateTime(const DateTime& value) {
  char text[48];
  int length = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", value.year(), value.month(),
                             value.day(), value.hour(), value.minute(), value.second());
  std::string result(text, static_cast<std::size_t>(length));
  // The fraction is padded to seven digits before its zeros are trimmed: 5,000,000 ticks become
  // ".5000000", then ".5". Because it is not zero, the trimming stops at a digit and never reaches
  // the dot. A whole second writes no fraction.
  if (std::int64_t fraction = value.ticks() % TimeSpan::TicksPerSecond) {
    std::snprintf(text, sizeof text, ".%07lld", static_cast<long long>(fraction));
    std::string_view digits(text);
    while (digits.back() == '0') digits.remove_suffix(1);
    result += digits;
  }
  switch (value.kind()) {
    case DateTimeKind::Utc: result += 'Z'; break;
    case DateTimeKind::Local: {
      // The offset is looked up by the UTC instant, hence the conversion first.
      std::int64_t offset = DateTime::localOffsetAt(value.toUniversalTime().ticks()).ticks() / TimeSpan::TicksPerMinute;
      char sign = offset < 0 ? '-' : '+';
      // The sign is already kept apart, so division and remainder work on a positive count: -330
      // minutes gives "-05:30".
      if (offset < 0) offset = -offset;
      std::snprintf(text, sizeof text, "%c%02d:%02d", sign, static_cast<int>(offset / 60), static_cast<int>(offset % 60));
      result += text;
      break;
    }
    case DateTimeKind::Unspecified: break;
  }
  return result;
}

DateTime readDateTime(const Value& json) {
  if (!json.is_string()) failKind(json, "a date-time string");
  const std::string& text = json.get_ref<const std::string&>();
  std::size_t position = 0;
  // Reads exactly `digits` digits and moves the shared position only on success.
  auto number = [&](std::size_t digits, int& out) {
    if (position + digits > text.size()) return false;
    out = 0;
    for (std::size_t i = 0; i < digits; ++i) {
      char c = text[position + i];
      if (c < '0' || c > '9') return false;
      out = out * 10 + (c - '0');
    }
    position += digits;
    return true;
  };
  // Consumes the character only when it matches, so it also serves as a test for optional parts
  // such as '.' and 'Z'.
  auto literal = [&](char c) {
    if (position >= text.size() || text[position] != c) return false;
    ++position;
    return true;
  };
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  bool ok = number(4, year) && literal('-') && number(2, month) && literal('-') && number(2, day) && literal('T') &&
            number(2, hour) && literal(':') && number(2, minute) && literal(':') && number(2, second);
  std::int64_t fraction = 0;
  if (ok && literal('.')) {
    std::size_t digits = 0;
    // At most seven digits are taken; an eighth stays unread and makes the text fail below as an
    // unknown zone mark.
    while (position < text.size() && text[position] >= '0' && text[position] <= '9' && digits < 7) {
      fraction = fraction * 10 + (text[position++] - '0');
      ++digits;
    }
    ok = digits > 0;
    // Scales short fractions to ticks: ".5" reads as 5 and six more multiplications give
    // 5,000,000.
    for (; digits < 7; ++digits) fraction *= 10;
  }
  DateTimeKind kind = DateTimeKind::Unspecified;
  std::int64_t offsetMinutes = 0;
  if (ok && position < text.size()) {
    if (literal('Z')) {
      kind = DateTimeKind::Utc;
    } else if (text[position] == '+' || text[position] == '-') {
      int sign = text[position++] == '-' ? -1 : 1;
      int offsetHours = 0, offsetMinute = 0;
      // Offsets up to 14:59 pass in either direction.
      ok = number(2, offsetHours) && literal(':') && number(2, offsetMinute) && offsetHours <= 14 && offsetMinute < 60;
      offsetMinutes = sign * (offsetHours * 60 + offsetMinute);
      kind = DateTimeKind::Local;
    } else {
      ok = false;
    }
  }
  // Anything left after the zone makes the text invalid.
  ok = ok && position == text.size();
  try {
    if (ok) {
      // An `std::out_of_range` from here on is caught and ends in the same ReadError as bad
      // syntax.
      DateTime clock(year, month, day, hour, minute, second);
      std::int64_t ticks = clock.ticks() + fraction;
      // With an offset, the clock reading is first taken back to UTC: 09:30+09:00 subtracts 540
      // minutes and gives 00:30 UTC, which is then converted to local time.
      if (kind != DateTimeKind::Local) return DateTime(ticks, kind);
      // A time with an offset is the same instant in this device's local time.
      return DateTime(ticks - offsetMinutes * TimeSpan::TicksPerMinute, DateTimeKind::Utc).toLocalTime();
    }
  } catch (const std::out_of_range&) {
  }
  fail("'" + text + "' is not a date-time");
}

Value writeBigInteger(const BigInteger& value) { return value.get_str(10); }

// Surrounding ASCII white space is ignored, but the error message quotes the text as it was
// stored.
BigInteger readBigInteger(const Value& json) {
  if (json.is_null()) fail("a big integer may not be null");
  if (!json.is_string()) failKind(json, "a string of decimal digits");
  std::string_view text = json.get_ref<const std::string&>();
  auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  auto value = parseBigInteger(text);
  if (!value) fail("'" + json.get<std::string>() + "' is not a decimal integer");
  return std::move(*value);
}

// The parser stores non-negative integers as unsigned, so those are compared with `max` before the
// cast; a value above the signed 64-bit range would otherwise turn negative. This branch skips
// `min`, so callers must pass a `min` of at most zero and a `max` that is not negative. A number
// with a fraction part, even 1.0, is refused.
std::int64_t readSigned(const Value& json, std::int64_t min, std::int64_t max) {
  if (json.is_number_unsigned()) {
    auto value = json.get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(max)) fail(std::to_string(value) + " is out of range");
    return static_cast<std::int64_t>(value);
  }
  if (!json.is_number_integer()) failKind(json, "an integer");
  auto value = json.get<std::int64_t>();
  if (value < min || value > max) fail(std::to_string(value) + " is out of range");
  return value;
}

std::uint64_t readUnsigned(const Value& json, std::uint64_t max) {
  if (!json.is_number_integer()) failKind(json, "an integer");
  // Signed storage means a negative number, or a value built in code from a signed integer. The
  // sign is checked before the unsigned read, where -1 would become 18446744073709551615.
  if (!json.is_number_unsigned()) {
    auto value = json.get<std::int64_t>();
    if (value < 0) fail(std::to_string(value) + " is out of range");
  }
  auto value = json.get<std::uint64_t>();
  if (value > max) fail(std::to_string(value) + " is out of range");
  return value;
}

// The whole text must be the number: "12a" stops before the end and yields nothing, as do a
// leading space, a '+' and a value beyond 64 bits.
std::optional<std::int64_t> parseIntegerKey(std::string_view text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  auto result = std::from_chars(text.data(), end, value);
  if (text.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

std::string typeName(std::string_view className) {
  std::string name(className);
  name += ", ";
  name += kModuleName;
  return name;
}

// Undoes `typeName`, tolerating spaces around the comma. The module must match exactly, including
// case. The result is a view into the argument and lives no longer than that text.
std::string_view classOfTypeName(std::string_view typeName) {
  std::size_t comma = typeName.find(',');
  if (comma == std::string_view::npos) return {};
  std::string_view className = typeName.substr(0, comma);
  std::string_view module = typeName.substr(comma + 1);
  while (!module.empty() && module.front() == ' ') module.remove_prefix(1);
  while (!className.empty() && className.back() == ' ') className.remove_suffix(1);
  if (module != kModuleName) return {};
  return className;
}

// Keeps a reference to the object's members, so the JSON must outlive the reader. `m_taken` holds
// one flag per member, by position. When "$type" has already been used to choose the class, it is
// marked taken here so that strict mode does not reject it.
ObjectReader::ObjectReader(const Value& object, KeyMode mode, bool typeAlreadyRead)
    : m_object(object.get_ref<const Value::object_t&>()),
      m_mode(mode),
      m_taken(m_object.size(), false),
      m_typeIndex(std::string::npos) {
  if (typeAlreadyRead) {
    std::size_t index = 0;
    for (const auto& member : m_object) {
      if (member.first == "$type") {
        m_taken[index] = true;
        m_typeIndex = index;
        break;
      }
      ++index;
    }
  }
}

// An exact match wins even after an earlier match that differs in case: asking for "cost" in an
// object with "COST" then "cost" returns the second, and "COST" stays untaken. Null means the key
// is absent, and the field then keeps its current value.
const Value* ObjectReader::take(std::string_view name) {
  std::size_t index = 0;
  std::size_t caseMatch = std::string::npos;
  for (const auto& member : m_object) {
    if (index != m_typeIndex) {
      if (member.first == name) {
        m_taken[index] = true;
        return &member.second;
      }
      if (caseMatch == std::string::npos && equalsIgnoreCase(member.first, name)) caseMatch = index;
    }
    ++index;
  }
  if (caseMatch == std::string::npos) return nullptr;
  m_taken[caseMatch] = true;
  // The ordered object is stored as a vector, so the remembered index leads straight to the
  // member.
  return &(m_object.begin() + static_cast<std::ptrdiff_t>(caseMatch))->second;
}

void ObjectReader::finish() const {
  if (m_mode != KeyMode::Strict) return;
  std::size_t index = 0;
  for (const auto& member : m_object) {
    // Thrown with the offending key itself, so outer levels extend it to a full path.
    if (!m_taken[index]) throw ReadError(member.first, "matches no member");
    ++index;
  }
}

}  // namespace detail
}  // namespace engine::json
