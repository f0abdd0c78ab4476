#pragma once

#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Format.h"
#include "game/data/kinds/eGrade.h"
#include "game/data/kinds/eLanguage.h"
#include "game/data/text/eString.h"

// Localized texts of the String table, in the app language or a given one, with composite
// format arguments ({0}, {1} ...), manager grade names, and rich-text colour and size tags.
//
// A language without a Language row reads the En column, so texts keep working whatever
// language is chosen; a String id without a row (or without that column) logs an error and
// gives empty text.
class StringHelper {
 public:
  static std::string get(int id, eLanguage language);
  static std::string get(int id);
  static std::string get(eString id) { return get(static_cast<int>(id)); }
  static std::string get(eString id, eLanguage language) { return get(static_cast<int>(id), language); }

  // The text used as a composite format string filled with the arguments.
  template <class... Args>
  static std::string get(int id, const Args&... args);
  template <class... Args>
  static std::string get(eString id, const Args&... args);
  template <class... Args>
  static std::string get(int id, eLanguage language, const Args&... args);
  template <class... Args>
  static std::string get(eString id, eLanguage language, const Args&... args);

  // App-language names of the grades (String ids 2101 to 2104); empty for other values.
  static std::string get(eGrade grade);

  // "<color=#{0}>{1}</color>".
  static std::string getRichColorText(std::string_view hexColor, std::string_view text);
  // The colour as six-digit RGB hex ("FF8000"), alpha left out.
  static std::string getRichColorText(engine::Color color, std::string_view text);
  // "<size={0}>{1}</size>".
  static std::string getRichSizeText(int size, std::string_view text);
};

template <class... Args>
std::string StringHelper::get(int id, const Args&... args) {
  return engine::format(get(id), args...);
}

template <class... Args>
std::string StringHelper::get(eString id, const Args&... args) {
  return engine::format(get(id), args...);
}

template <class... Args>
std::string StringHelper::get(int id, eLanguage language, const Args&... args) {
  return engine::format(get(id, language), args...);
}

template <class... Args>
std::string StringHelper::get(eString id, eLanguage language, const Args&... args) {
  return engine::format(get(id, language), args...);
}
