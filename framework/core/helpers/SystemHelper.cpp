/*
 * Answers questions about the network and the clock and cuts text into pieces. getWeekOfYear picks
 * a week rule from the current culture and leaves the counting to weekOfYear, which depends only
 * on its arguments. The single-character fsplit forwards to the text one, while the list version
 * has its own search loop. The pieces are copies, so they outlive the text they were cut from.
 */
#include "framework/core/helpers/SystemHelper.h"

#include <array>

#include "engine/base/Culture.h"
#include "engine/base/Log.h"
#include "engine/runtime/Application.h"

namespace Tamlib {

namespace {

struct WeekRule {
  engine::DayOfWeek firstDay;
  bool firstFourDays;
};

// Week conventions by language (and region where they differ): most of Europe starts the
// year with its first four-day week on a Monday; the rest, and the invariant culture, with
// the week of 1 January on a Sunday.
WeekRule weekRuleOf(const engine::Culture& culture) {
  static constexpr std::array<std::string_view, 11> fourDayMonday = {
      "de", "fr", "it", "es", "nl", "sv", "da", "fi", "nb", "pl", "en-GB"};
  std::string_view name = culture.name;
  for (std::string_view prefix : fourDayMonday) {
    // The character after the prefix must end the language part: "de" and "de-AT" match "de", but
    // a longer code that merely starts with those letters does not. The comparison is
    // case-sensitive.
    if (name.substr(0, prefix.size()) == prefix &&
        (name.size() == prefix.size() || name[prefix.size()] == '-' || name[prefix.size()] == '_')) {
      return {engine::DayOfWeek::Monday, true};
    }
  }
  return {engine::DayOfWeek::Sunday, false};
}

}  // namespace

bool SystemHelper::isInternetReachable() {
  return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

double SystemHelper::getRemainSecondFromNow(std::string_view date) {
  if (date.empty()) return 0.0;
  std::string reason;
  std::optional<engine::DateTime> parsed = engine::DateTime::parse(date, &reason);
  if (!parsed) {
    engine::Log::warning("getRemainSecondFromNow: not a date: \"" + std::string(date) + "\": " + reason);
    return 0.0;
  }
  // Both sides of the subtraction must be on the local clock, since now() is local; a date not
  // marked as UTC is taken as local already.
  engine::DateTime target = parsed->kind() == engine::DateTimeKind::Utc ? parsed->toLocalTime() : *parsed;
  return (target - engine::DateTime::now()).totalSeconds();
}

engine::DateTime SystemHelper::getDateTimeAfterNow(float seconds) {
  return engine::DateTime::now().addSeconds(seconds);
}

int SystemHelper::getWeekOfYear() {
  WeekRule rule = weekRuleOf(engine::Culture::current());
  return weekOfYear(engine::DateTime::now(), rule.firstDay, rule.firstFourDays);
}

int SystemHelper::weekOfYear(engine::DateTime date, engine::DayOfWeek firstDayOfWeek,
                             bool firstFourDays) {
  const int dayOfYear = date.dayOfYear() - 1;  // from 0
  const int weekday = static_cast<int>(date.dayOfWeek());
  const int firstDay = static_cast<int>(firstDayOfWeek);
  // The weekday of 1 January, possibly negative (as a number to compare modulo 7).
  const int january1 = weekday - dayOfYear % 7;
  if (!firstFourDays) {
    // Days from the start of the week to 1 January; adding 14 keeps the operand of % positive.
    // With weeks from Sunday and 1 January on a Wednesday the offset is 3, so 4 January gives (3 +
    // 3) / 7 + 1 = 1 and 5 January gives 2.
    const int offset = (january1 - firstDay + 14) % 7;
    return (dayOfYear + offset) / 7 + 1;
  }
  // Days of the year before the first day of week 1.
  int offset = (firstDay - january1 + 14) % 7;
  // With four or more days before the next first weekday, the week holding 1 January is already
  // week 1, so its start moves back into December. For Monday weeks, a Thursday 1 January turns 4
  // into -3, while a Friday one keeps 3 and leaves three days before week 1.
  if (offset != 0 && offset >= 4) offset -= 7;
  const int day = dayOfYear - offset;
  // Late December days stay in their own year's count, so the result can reach 53.
  if (day >= 0) return day / 7 + 1;
  // A day before week 1 belongs to the last week of the year before.
  if (date.ticks() < engine::TimeSpan::TicksPerDay * 366) return 1;
  // Steps back to 31 December of the year before. That day is never before its own week 1, so the
  // recursion goes one level deep.
  return weekOfYear(date.addDays(-(dayOfYear + 1)), firstDayOfWeek, true);
}

std::vector<std::string> SystemHelper::fsplit(std::string_view text, char delimiter) {
  return fsplit(text, std::string_view(&delimiter, 1));
}

std::vector<std::string> SystemHelper::fsplit(std::string_view text, std::string_view delimiter) {
  std::vector<std::string> pieces;
  std::size_t position = 0;
  if (!delimiter.empty()) {
    for (std::size_t at = text.find(delimiter); at != std::string_view::npos;
         at = text.find(delimiter, position)) {
      pieces.emplace_back(text.substr(position, at - position));
      position = at + delimiter.size();
    }
  }
  // Runs even when nothing was found, so the result has at least one piece: empty text gives one
  // empty piece, and "a," split at "," gives "a" and "".
  pieces.emplace_back(text.substr(position));
  return pieces;
}

std::vector<std::string> SystemHelper::fsplit(std::string_view text,
                                              std::span<const std::string> delimiters) {
  std::vector<std::string> pieces;
  std::size_t position = 0;
  for (;;) {
    std::size_t at = std::string_view::npos;
    std::size_t length = 0;
    for (const std::string& delimiter : delimiters) {
      // An empty delimiter would match at the current position without moving it, and the loop
      // would never end.
      if (delimiter.empty()) continue;
      // List order wins over position: "a;b,c" with the delimiters "," and ";" gives "a;b" and
      // "c", because the comma is tried first and the semicolon then lies behind the position.
      at = text.find(delimiter, position);
      if (at != std::string_view::npos) {
        length = delimiter.size();
        break;
      }
    }
    if (at == std::string_view::npos) break;
    pieces.emplace_back(text.substr(position, at - position));
    position = at + length;
  }
  pieces.emplace_back(text.substr(position));
  return pieces;
}

}  // namespace Tamlib
