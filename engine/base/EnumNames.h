#pragma once

#include <algorithm>
#include <cctype>
#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

// An enumeration read or written by name (JSON, logs) declares next to itself, in its own
// namespace, a function found by argument-dependent lookup:
//
//   enum class eCostType { Gold = 0, Heart = 1, Gem = 2 };
//   inline constexpr engine::EnumEntry<eCostType> eCostTypeNames[] = {
//       {eCostType::Gold, "Gold"}, {eCostType::Heart, "Heart"}, {eCostType::Gem, "Gem"}};
//   constexpr std::span<const engine::EnumEntry<eCostType>> enumEntries(eCostType) {
//     return eCostTypeNames;
//   }
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  { enumEntries(value) } -> std::convertible_to<std::span<const EnumEntry<E>>>;
};

// The value's name, or "" when it has none.
template <NamedEnum E>
constexpr std::string_view enumName(E value) {
  for (const auto& entry : enumEntries(E{})) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

// The value's name, or its number when it has none (as the engine prints enumerations).
template <NamedEnum E>
std::string enumToString(E value) {
  std::string_view name = enumName(value);
  if (!name.empty()) return std::string(name);
  return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// The value named so: exact match first, then ignoring case.
template <NamedEnum E>
std::optional<E> enumParse(std::string_view name) {
  for (const auto& entry : enumEntries(E{})) {
    if (entry.name == name) return entry.value;
  }
  auto equalsIgnoreCase = [](std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
             return std::tolower(static_cast<unsigned char>(x)) ==
                    std::tolower(static_cast<unsigned char>(y));
           });
  };
  for (const auto& entry : enumEntries(E{})) {
    if (equalsIgnoreCase(entry.name, name)) return entry.value;
  }
  return std::nullopt;
}

template <NamedEnum E>
constexpr bool enumIsDefined(E value) {
  return !enumName(value).empty();
}

}  // namespace engine
