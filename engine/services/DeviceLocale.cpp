/*
 * Works out the device's locale and system language from the host's environment and keeps both in
 * one state under a mutex. The first read loads the state and later reads return the stored
 * values, so a change of the environment shows only after resetToHost. A value given to set takes
 * the place of the host's. The two parsing functions use no shared state and need no lock.
 */
#include "engine/services/DeviceLocale.h"

#include <cctype>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace engine {
namespace {

struct State {
  bool loaded = false;
  SystemLanguage language = SystemLanguage::Unknown;
  std::optional<Locale> locale;
};

std::mutex& stateMutex() {
  static std::mutex mutex;
  return mutex;
}

State& state() {
  static State value;
  return value;
}

// The first variable that is set and not empty wins: with LC_ALL empty and LANG "ko_KR.UTF-8", the
// result is the value of LANG unless LC_MESSAGES has one.
std::string hostLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

std::string lower(std::string_view text) {
  std::string result(text);
  // The cast to unsigned char is needed because std::tolower is undefined for negative values
  // other than EOF, which a plain char can hold.
  for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

// Does not lock: the caller must already hold stateMutex, which is not recursive.
void loadFromHost(State& s) {
  std::string name = hostLocaleName();
  s.locale = DeviceLocale::parsePosixLocale(name);
  s.language = DeviceLocale::languageOf(name);
  s.loaded = true;
}

}  // namespace

std::optional<Locale> DeviceLocale::parsePosixLocale(std::string_view name) {
  // language[_COUNTRY][.codeset][@modifier]
  std::string_view base = name.substr(0, name.find_first_of(".@"));
  if (base.empty() || base == "C" || base == "POSIX") return std::nullopt;
  Locale locale;
  // Accepts a hyphen as well as an underscore, so "pt-br" gives "pt" and "BR". Without a separator
  // the whole base is the language and the country stays empty.
  std::size_t separator = base.find_first_of("_-");
  locale.language = lower(base.substr(0, separator));
  if (separator != std::string_view::npos) {
    for (char c : base.substr(separator + 1)) {
      locale.country += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
  }
  return locale;
}

SystemLanguage DeviceLocale::languageOf(std::string_view posixName) {
  std::optional<Locale> locale = parsePosixLocale(posixName);
  if (!locale) return SystemLanguage::Unknown;
  static constexpr std::pair<std::string_view, SystemLanguage> byCode[] = {
      {"ar", SystemLanguage::Arabic},     {"nl", SystemLanguage::Dutch},
      {"en", SystemLanguage::English},    {"fr", SystemLanguage::French},
      {"de", SystemLanguage::German},     {"hi", SystemLanguage::Hindi},
      {"id", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian},
      {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},
      {"ko", SystemLanguage::Korean},     {"ms", SystemLanguage::Malay},
      {"pt", SystemLanguage::Portuguese}, {"ru", SystemLanguage::Russian},
      {"es", SystemLanguage::Spanish},    {"th", SystemLanguage::Thai},
      {"tr", SystemLanguage::Turkish},    {"vi", SystemLanguage::Vietnamese},
  };
  if (locale->language == "zh") {
    // The script is searched for in the full name, because parsing may cut it off or put it in the
    // country: "zh-Hant" parses to country "HANT", which matches none of the three codes.
    bool traditional = locale->country == "TW" || locale->country == "HK" ||
                       locale->country == "MO" ||
                       lower(posixName).find("hant") != std::string::npos;
    return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
  }
  // Compares the language code alone, so "en_US" and "en_GB" both give English.
  for (const auto& [code, language] : byCode) {
    if (locale->language == code) return language;
  }
  return SystemLanguage::Unknown;
}

SystemLanguage DeviceLocale::systemLanguage() {
  std::lock_guard lock(stateMutex());
  if (!state().loaded) loadFromHost(state());
  return state().language;
}

std::optional<Locale> DeviceLocale::defaultLocale() {
  std::lock_guard lock(stateMutex());
  if (!state().loaded) loadFromHost(state());
  return state().locale;
}

void DeviceLocale::set(SystemLanguage language, std::optional<Locale> locale) {
  std::lock_guard lock(stateMutex());
  // Marks the state as loaded, or the next read would overwrite these values with the host's.
  state() = State{true, language, std::move(locale)};
}

void DeviceLocale::resetToHost() {
  std::lock_guard lock(stateMutex());
  loadFromHost(state());
}

}  // namespace engine
