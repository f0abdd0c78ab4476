#pragma once

#include <string>
#include <string_view>

namespace engine {

// The number conventions of a culture: what the formatter uses for "N", "#,##0", "0.##" ...
struct Culture {
  std::string name;  // "" for the invariant culture, else a tag such as "en-US"
  std::string decimalSeparator = ".";
  std::string groupSeparator = ",";
  std::string negativeSign = "-";
  std::string percentSymbol = "%";
  int numberDecimalDigits = 2;

  static const Culture& invariant();
  // The culture of a tag ("de-DE", "ko", "fr_FR"); one not known here gets the invariant
  // conventions under that name.
  static Culture fromName(std::string_view name);

  // The culture that formatting uses unless told otherwise; invariant until set.
  static const Culture& current();
  static void setCurrent(Culture culture);
};

// Pins the current culture for its lifetime (tests), then restores the previous one.
class CultureScope {
 public:
  explicit CultureScope(Culture culture);
  explicit CultureScope(std::string_view name) : CultureScope(Culture::fromName(name)) {}
  ~CultureScope();
  CultureScope(const CultureScope&) = delete;
  CultureScope& operator=(const CultureScope&) = delete;

 private:
  Culture m_previous;
};

}  // namespace engine
