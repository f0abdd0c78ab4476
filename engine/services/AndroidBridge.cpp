#include "engine/services/AndroidBridge.h"

#include <atomic>
#include <stdexcept>

#include "engine/services/DeviceLocale.h"

namespace engine {
namespace {

std::atomic<bool>& available() {
  static std::atomic<bool> value{true};
  return value;
}

}  // namespace

std::string AndroidBridge::JavaObject::callString(std::string_view method) const {
  if (method == "getLanguage") return m_language;
  if (method == "getCountry") return m_country;
  throw std::runtime_error("NoSuchMethodError: " + std::string(method));
}

std::optional<AndroidBridge::JavaObject> AndroidBridge::JavaClass::callStaticObject(
    std::string_view method) const {
  if (m_name == LocaleClassName && method == "getDefault") {
    std::optional<Locale> locale = DeviceLocale::defaultLocale();
    if (!locale) return std::nullopt;
    return JavaObject(locale->language, locale->country);
  }
  throw std::runtime_error("NoSuchMethodError: " + m_name + "." + std::string(method));
}

std::optional<AndroidBridge::JavaClass> AndroidBridge::findClass(std::string_view name) {
  if (!available() || (name != LocaleClassName && name != SystemClassName)) return std::nullopt;
  return JavaClass(std::string(name));
}

void AndroidBridge::setAvailable(bool value) { available() = value; }
bool AndroidBridge::isAvailable() { return available(); }

}  // namespace engine
