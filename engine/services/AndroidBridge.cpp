#include "engine/services/AndroidBridge.h"

#include <atomic>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::string_view localeClassName = "java.util.Locale";

std::atomic<bool>& available() {
  static std::atomic<bool> value{true};
  return value;
}

}  // namespace

std::string AndroidBridge::JavaObject::callString(std::string_view method) const {
  if (method == "getLanguage") return m_locale.language;
  if (method == "getCountry") return m_locale.country;
  throw std::runtime_error("NoSuchMethodError: " + std::string(method));
}

std::optional<AndroidBridge::JavaObject> AndroidBridge::JavaClass::callStaticObject(
    std::string_view method) const {
  if (m_name == localeClassName && method == "getDefault") {
    std::optional<Locale> locale = DeviceLocale::defaultLocale();
    if (!locale) return std::nullopt;
    return JavaObject(*locale);
  }
  throw std::runtime_error("NoSuchMethodError: " + m_name + "." + std::string(method));
}

std::optional<AndroidBridge::JavaClass> AndroidBridge::findClass(std::string_view name) {
  if (!available() || name != localeClassName) return std::nullopt;
  return JavaClass(std::string(name));
}

void AndroidBridge::setAvailable(bool value) { available() = value; }
bool AndroidBridge::isAvailable() { return available(); }

}  // namespace engine
