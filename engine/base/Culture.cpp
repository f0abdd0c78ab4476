/*
 * Chooses number separators by language tag and keeps one current culture for the whole process.
 * fromName() starts from the invariant conventions and overwrites the separators when the language
 * is in the table. CultureScope swaps the current culture in and puts the old one back, so nested
 * scopes must end in reverse order.
 */
#include "engine/base/Culture.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

struct KnownCulture {
  std::string_view language;
  std::string_view decimalSeparator;
  std::string_view groupSeparator;
};

// Language -> separators. A non-breaking space (U+00A0) groups digits where a space does.
constexpr KnownCulture knownCultures[] = {
    {"en", ".", ","},      {"ko", ".", ","},      {"ja", ".", ","},       {"zh", ".", ","},
    {"th", ".", ","},      {"de", ",", "."},      {"es", ",", "."},       {"it", ",", "."},
    {"pt", ",", "."},      {"tr", ",", "."},      {"id", ",", "."},       {"vi", ",", "."},
    {"nl", ",", "."},      {"fr", ",", "\xC2\xA0"}, {"ru", ",", "\xC2\xA0"}, {"pl", ",", "\xC2\xA0"},
    {"uk", ",", "\xC2\xA0"}, {"sv", ",", "\xC2\xA0"}, {"cs", ",", "\xC2\xA0"},
};

Culture& currentCulture() {
  // current() hands out a reference to this one object, so a caller holding it sees later changes;
  // copy it to keep a fixed culture.
  static Culture culture = Culture::invariant();
  return culture;
}

}  // namespace

const Culture& Culture::invariant() {
  static const Culture culture{};
  return culture;
}

Culture Culture::fromName(std::string_view name) {
  Culture culture;
  culture.name = std::string(name);
  std::replace(culture.name.begin(), culture.name.end(), '_', '-');
  // Without a '-' find() gives npos and the whole name is the language. Just this copy is
  // lowercased; the name keeps its case.
  std::string language = culture.name.substr(0, culture.name.find('-'));
  std::transform(language.begin(), language.end(), language.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const KnownCulture& known : knownCultures) {
    if (known.language == language) {
      culture.decimalSeparator.assign(known.decimalSeparator.data(), known.decimalSeparator.size());
      culture.groupSeparator.assign(known.groupSeparator.data(), known.groupSeparator.size());
      break;
    }
  }
  // Switzerland groups with an apostrophe and keeps the point.
  if (culture.name == "de-CH") {
    // Runs after the table lookup, which has already set the "de" separators. The match is exact
    // on case, while "de_CH" also arrives here as "de-CH".
    culture.decimalSeparator.assign(1, '.');
    culture.groupSeparator.assign(1, '\'');
  }
  return culture;
}

const Culture& Culture::current() { return currentCulture(); }
void Culture::setCurrent(Culture culture) { currentCulture() = std::move(culture); }

// The old culture is copied before the body replaces it.
CultureScope::CultureScope(Culture culture) : m_previous(Culture::current()) {
  Culture::setCurrent(std::move(culture));
}
CultureScope::~CultureScope() { Culture::setCurrent(std::move(m_previous)); }

}  // namespace engine
