#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/BigInteger.h"
#include "engine/base/Culture.h"
#include "engine/base/DateTime.h"
#include "engine/base/EnumNames.h"
#include "engine/base/TimeSpan.h"

namespace engine {

// Thrown for a bad composite or number format; the messages are the runtime's own.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One argument of a composite format: a number, text, big integer, date, span, or nothing
// (formats as ""). Named enumerations format as their names, other enumerations as numbers,
// and any type with a toString() member as what that returns.
class FormatArg {
 public:
  using Value = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double,
                             std::string, BigInteger, DateTime, TimeSpan>;

  FormatArg() = default;
  FormatArg(std::nullptr_t) {}
  FormatArg(bool value) : m_value(value) {}
  FormatArg(char value) : m_value(std::string(1, value)) {}
  template <std::signed_integral T>
    requires(!std::same_as<T, char> && !std::same_as<T, bool>)
  FormatArg(T value) : m_value(static_cast<std::int64_t>(value)), m_integerBytes(sizeof(T)) {}
  template <std::unsigned_integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
  FormatArg(T value) : m_value(static_cast<std::uint64_t>(value)) {}
  FormatArg(float value) : m_value(value) {}
  FormatArg(double value) : m_value(value) {}
  FormatArg(const char* value) : m_value(value ? std::string(value) : std::string()) {}
  FormatArg(std::string_view value) : m_value(std::string(value)) {}
  FormatArg(std::string&& value) : m_value(std::move(value)) {}
  FormatArg(const std::string& value) : m_value(value) {}
  FormatArg(const BigInteger& value) : m_value(value) {}
  FormatArg(DateTime value) : m_value(value) {}
  FormatArg(TimeSpan value) : m_value(value) {}
  template <class E>
    requires std::is_enum_v<E>
  FormatArg(E value) {
    if constexpr (NamedEnum<E>) {
      m_value = enumToString(value);
    } else {
      m_value = static_cast<std::int64_t>(value);
      m_integerBytes = sizeof(E);
    }
  }
  template <class T>
    requires requires(const T& t) { { t.toString() } -> std::convertible_to<std::string>; }
  FormatArg(const T& value) : m_value(std::string(value.toString())) {}

  const Value& value() const { return m_value; }
  bool isEmpty() const { return std::holds_alternative<std::monostate>(m_value); }
  // The size of the type a signed integer came from: "X" writes a negative one in that width
  // ("FFFFFFFF" for an int of -1).
  int integerBytes() const { return m_integerBytes; }

 private:
  Value m_value;
  std::uint8_t m_integerBytes = 8;
};

// The composite format "{index[,alignment][:format]}" with "{{" and "}}" for braces, as the
// engine's string formatting reads it. The alignment pads to that many characters (code
// points), on the left when positive; beyond 1,000 either way it is a bad format.
// Numbers follow the culture: standard formats D, N, F, P, E, G, X, R with an optional
// precision, and custom ones built of 0 # . , % ‰ ; E0 E+0 E-0 (also e), quotes and '\'
// escapes ("0.##", "#,##0", "00", "0.0e+00"). A double is first rounded from its exact
// binary value to 15 significant digits and a float to 7, halves away from zero; the format
// then rounds those digits ("G16" and "G17" of a double, "G8" and "G9" of a float start
// from 17 and 9 digits). General ("", "G") writes the exponent form below 1E-04 and from
// the precision's power of ten up. A value that rounds to zero is written by the zero
// section (else the first) without a sign.
// Throws FormatError for a bad format or an index outside the arguments.
std::string format(std::string_view composite, std::span<const FormatArg> args,
                   const Culture& culture = Culture::current());

template <class... Args>
  requires(sizeof...(Args) > 0)
std::string format(std::string_view composite, const Args&... args) {
  const FormatArg list[] = {FormatArg(args)...};
  return format(composite, std::span<const FormatArg>(list), Culture::current());
}

inline std::string format(std::string_view composite, const std::vector<FormatArg>& args) {
  return format(composite, std::span<const FormatArg>(args), Culture::current());
}

// One value with a format string, as the value's own ToString(format) would ("" = default).
std::string formatValue(const FormatArg& value, std::string_view numberFormat = {},
                        const Culture& culture = Culture::current());

}  // namespace engine
