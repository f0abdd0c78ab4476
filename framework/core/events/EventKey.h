#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/EnumNames.h"

namespace Tamlib::Events {

namespace detail {

// The enumeration's own name without namespaces, as the compiler spells it.
template <class E>
constexpr std::string_view enumTypeName() {
  std::string_view text = __PRETTY_FUNCTION__;
  std::size_t start = text.find("E = ") + 4;
  std::size_t end = text.find_first_of(";]", start);
  std::string_view name = text.substr(start, end - start);
  std::size_t colon = name.rfind("::");
  return colon == std::string_view::npos ? name : name.substr(colon + 2);
}

struct EnumTypeInfo {
  std::string_view name;
  std::string (*valueName)(std::int64_t value);
};

template <class E>
std::string enumValueName(std::int64_t value) {
  if constexpr (engine::NamedEnum<E>) {
    return engine::enumToString(static_cast<E>(value));
  } else {
    return std::to_string(value);
  }
}

// One object per enumeration type; its address is the type's identity.
template <class E>
inline constexpr EnumTypeInfo enumTypeInfo{enumTypeName<E>(), &enumValueName<E>};

}  // namespace detail

// A dispatch key: an enumeration value together with its enumeration type, so equal numbers
// of two enumerations are different keys.
class EventKey {
 public:
  constexpr EventKey() = default;
  template <class E>
    requires std::is_enum_v<E>
  constexpr EventKey(E value)
      : m_type(&detail::enumTypeInfo<E>), m_value(static_cast<std::int64_t>(value)) {}

  template <class E>
    requires std::is_enum_v<E>
  constexpr bool is(E value) const {
    return *this == EventKey(value);
  }
  // The value when the key is of enumeration E.
  template <class E>
    requires std::is_enum_v<E>
  constexpr std::optional<E> as() const {
    if (m_type != &detail::enumTypeInfo<E>) return std::nullopt;
    return static_cast<E>(m_value);
  }

  // "eUIEvent", and the value's name ("RefreshSlotPanel") or number.
  std::string_view typeName() const { return m_type ? m_type->name : std::string_view(); }
  std::string valueName() const { return m_type ? m_type->valueName(m_value) : std::string(); }
  constexpr std::int64_t value() const { return m_value; }

  constexpr bool operator==(const EventKey&) const = default;

  struct Hash {
    std::size_t operator()(const EventKey& key) const {
      return std::hash<const void*>()(key.m_type) ^ (std::hash<std::int64_t>()(key.m_value) * 0x9E3779B97F4A7C15ull);
    }
  };

 private:
  const detail::EnumTypeInfo* m_type = nullptr;
  std::int64_t m_value = 0;
};

}  // namespace Tamlib::Events
