#pragma once

#include <string>

// The device locale's language and country codes, read through the Android bridge.
class UtilLocale {
 public:
  // Logs "Android lang: <code>"; empty text (logged "locale null" or "cls null") when the
  // bridge has no default locale or no locale class. Errors of the bridge pass through.
  static std::string GetLanguageCode();
  // The same for the country, logged "Android country: <code>".
  static std::string GetCountryCode();
};
