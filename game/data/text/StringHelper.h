#pragma once

#include <initializer_list>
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
// gives empty text. A text that does not format with its arguments (a malformed placeholder,
// or more placeholders than arguments) is shown unformatted, and its id is logged once.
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

 private:
  // The text of `id` filled with the arguments, or as it stands when it does not format.
  static std::string formatText(int id, std::string text, std::initializer_list<engine::FormatArg> args);
};

template <class... Args>
std::string StringHelper::get(int id, const Args&... args) {
  return formatText(id, get(id), {engine::FormatArg(args)...});
}

template <class... Args>
std::string StringHelper::get(eString id, const Args&... args) {
  return formatText(static_cast<int>(id), get(id), {engine::FormatArg(args)...});
}

template <class... Args>
std::string StringHelper::get(int id, eLanguage language, const Args&... args) {
  return formatText(id, get(id, language), {engine::FormatArg(args)...});
}

template <class... Args>
std::string StringHelper::get(eString id, eLanguage language, const Args&... args) {
  return formatText(static_cast<int>(id), get(id, language), {engine::FormatArg(args)...});
}
