/*
 * Reads one code from Java's default Locale through the Android bridge and logs it. Both public
 * functions share one helper and differ only in the Java method called and the log prefix.
 */
#include "game/data/settings/UtilLocale.h"

#include <optional>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/services/AndroidBridge.h"

namespace {

// Each step needs the object from the one before, so a failed lookup ends the read early with
// empty text.
std::string readLocaleCode(std::string_view method, std::string_view logPrefix) {
  std::optional<engine::AndroidBridge::JavaClass> cls =
      engine::AndroidBridge::findClass("java.util.Locale");
  if (!cls) {
    engine::Log::log("cls null");
    return {};
  }
  std::optional<engine::AndroidBridge::JavaObject> locale = cls->callStaticObject("getDefault");
  if (!locale) {
    engine::Log::log("locale null");
    return {};
  }
  std::string code = locale->callString(method);
  engine::Log::log(std::string(logPrefix) + code);
  return code;
}

}  // namespace

std::string UtilLocale::GetLanguageCode() { return readLocaleCode("getLanguage", "Android lang: "); }

std::string UtilLocale::GetCountryCode() {
  return readLocaleCode("getCountry", "Android country: ");
}
