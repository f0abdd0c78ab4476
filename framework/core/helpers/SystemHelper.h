#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"

namespace Tamlib {

// Network state, date arithmetic, text splitting, shuffling and small conversions.
class SystemHelper {
 public:
  // True unless the device reports the network as not reachable.
  static bool isInternetReachable();

  // Seconds from now until the date (negative when it has passed); 0 for empty text and,
  // with a warning in the log, for text that is not a date. A date marked as UTC ("Z") is
  // compared in local time, as the others are.
  static double getRemainSecondFromNow(std::string_view date);
  // The local date-time now plus the seconds.
  static engine::DateTime getDateTimeAfterNow(float seconds);
  // The week of the year of today, by the current culture's week rule and first day.
  static int getWeekOfYear();
  // The week of the year of a date: with firstFourDays, week 1 is the first with four or
  // more days of the year (the days before it belong to the last week of the year before);
  // otherwise week 1 is the one holding 1 January.
  static int weekOfYear(engine::DateTime date, engine::DayOfWeek firstDayOfWeek, bool firstFourDays);
  // True while now is not later than the date-time of those ticks.
  static bool isCoolTime(std::int64_t ticks) { return engine::DateTime::now().ticks() <= ticks; }

  // "{0:#,##0}" of the value when isDigit, else "{0}".
  static std::string toStr(const engine::FormatArg& value, bool isDigit) {
    return engine::format(isDigit ? "{0:#,##0}" : "{0}", value);
  }
  // A debug line: "title : " and then "element separator " per element.
  template <class T>
  static std::string toStr(std::string_view title, const std::vector<T>& list,
                           std::string_view separator) {
    std::string line = engine::format("{0} : ", title);
    for (const T& element : list) line += engine::format("{1} {0} ", separator, element);
    return line;
  }
  // A debug line: "title : " and then "key, value / " per entry.
  template <class Map>
    requires requires(const Map& map) { map.begin()->first; map.begin()->second; }
  static std::string toStr(std::string_view title, const Map& dictionary) {
    std::string line = engine::format("{0} : ", title);
    for (const auto& [key, value] : dictionary) line += engine::format("{0}, {1} / ", key, value);
    return line;
  }

  // The element at a random index; throws std::out_of_range for an empty list.
  template <class T>
  static T& pickRand(std::span<T> list) {
    if (list.empty()) throw std::out_of_range("pickRand of an empty list");
    return list[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(list.size())))];
  }
  template <class T>
  static T& pickRand(std::vector<T>& list) {
    return pickRand(std::span<T>(list));
  }
  template <class T>
  static const T& pickRand(const std::vector<T>& list) {
    return pickRand(std::span<const T>(list));
  }
  // Swaps each element in turn with the one at a random index of the whole list.
  template <class T>
  static void shuffle(std::span<T> list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
      std::swap(list[static_cast<std::size_t>(i)],
                list[static_cast<std::size_t>(engine::Random::range(0, count))]);
    }
  }
  template <class T>
  static void shuffle(std::vector<T>& list) {
    shuffle(std::span<T>(list));
  }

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
