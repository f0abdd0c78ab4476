#pragma once

#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Tamlib::DataStructures {

// An operation that the container's present state does not allow (popping an empty heap).
class InvalidOperationError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A lookup of a key that the container does not hold.
class KeyNotFoundError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

// A required argument that was absent; `paramName` names it.
class ArgumentNullError : public std::invalid_argument {
 public:
  ArgumentNullError(std::string paramName, const std::string& message)
      : std::invalid_argument(message), m_paramName(std::move(paramName)) {}
  const std::string& paramName() const { return m_paramName; }

 private:
  std::string m_paramName;
};

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Whether an element is absent: a null pointer or an empty optional; values never are.
template <class T>
bool isAbsent(const T& value) {
  if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
    return value == nullptr;
  } else if constexpr (requires { value == nullptr; }) {
    return value == nullptr;
  } else if constexpr (IsOptional<T>::value) {
    return !value.has_value();
  } else {
    return false;
  }
}

// The text of an element; an absent one gives "".
template <class T>
std::string textOf(const T& value) {
  if (isAbsent(value)) return "";
  if constexpr (std::is_convertible_v<const T&, std::string>) {
    return std::string(value);
  } else if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_arithmetic_v<T>) {
    std::ostringstream out;
    out << value;
    return out.str();
  } else if constexpr (IsOptional<T>::value) {
    return textOf(*value);
  } else if constexpr (requires { *value; }) {
    return textOf(*value);
  } else if constexpr (requires(std::ostream& out) { out << value; }) {
    std::ostringstream out;
    out << value;
    return out.str();
  } else {
    return "";
  }
}

inline std::string invalidIndex(long long index) { return "Invalid index: " + std::to_string(index); }

}  // namespace detail

}  // namespace Tamlib::DataStructures
