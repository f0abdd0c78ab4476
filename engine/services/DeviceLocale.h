#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The languages the device can report as its system language.
enum class SystemLanguage {
  Unknown,
  Arabic,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  Dutch,
  English,
  French,
  German,
  Hindi,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Malay,
  Portuguese,
  Russian,
  Spanish,
  Thai,
  Turkish,
  Vietnamese,
};

// A locale as language and country codes ("ko", "KR"); either may be empty.
struct Locale {
  std::string language;
  std::string country;
  bool operator==(const Locale&) const = default;
};

// The device's language settings. On this host they come from the POSIX locale variables
// (LC_ALL, LC_MESSAGES, LANG); tests set them directly.
class DeviceLocale {
 public:
  static SystemLanguage systemLanguage();
  // The default locale, or none when the device reports none.
  static std::optional<Locale> defaultLocale();

  // Replaces what the device reports (tests); `resetToHost` reads the host again.
  static void set(SystemLanguage language, std::optional<Locale> locale);
  static void resetToHost();

  // "ko_KR.UTF-8" -> {"ko", "KR"}; "C", "POSIX" and empty text -> none.
  static std::optional<Locale> parsePosixLocale(std::string_view name);
  // The system language of a locale: zh with TW, HK or MO (or the Hant script) is
  // Traditional Chinese, other zh Simplified; unknown codes give Unknown.
  static SystemLanguage languageOf(std::string_view posixName);
};

}  // namespace engine
