#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/EnumNames.h"

namespace Tamlib {

// Network state, date arithmetic, text splitting, shuffling and small conversions.
class SystemHelper {
 public:
  // Pieces between the delimiter's occurrences, empty pieces included; the last piece is
  // what follows the last occurrence.
  static std::vector<std::string> fsplit(std::string_view text, char delimiter);
  // An empty delimiter gives the whole text as one piece.
  static std::vector<std::string> fsplit(std::string_view text, std::string_view delimiter);
  // Each step uses the first delimiter of the list (in list order) that still occurs at or
  // after the current position, even when another one occurs earlier.
  static std::vector<std::string> fsplit(std::string_view text,
                                         std::span<const std::string> delimiters);

  static float tickToMS(std::int64_t ticks) {
    return static_cast<float>(ticks / 10000) / 1000.0f;
  }
  static int hourToSecond(int hour) { return hour * 3600; }
  static int secondToMinute(int second) { return second / 60; }
  static int minuteToHour(int minute) { return minute / 60; }
  static void secondToTime(int total, int& hour, int& minute, int& second) {
    hour = total / 3600;
    minute = total / 60 - hour * 60;
    second = total % 60;
  }

  template <class T>
  static void swap(T& a, T& b) {
    std::swap(a, b);
  }

  // The names of all values of a named enumeration, in value order.
  template <engine::NamedEnum E>
  static std::vector<std::string> enumToStrings() {
    auto entries = enumEntries(E{});
    std::vector<engine::EnumEntry<E>> sorted(entries.begin(), entries.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
      using U = std::underlying_type_t<E>;
      return static_cast<U>(a.value) < static_cast<U>(b.value);
    });
    std::vector<std::string> names;
    names.reserve(sorted.size());
    for (const auto& entry : sorted) names.emplace_back(entry.name);
    return names;
  }
};

}  // namespace Tamlib
