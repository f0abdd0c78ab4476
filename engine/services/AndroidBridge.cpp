/*
 * Answers Java-style calls by comparing class, method and field names with a small fixed set. A
 * caller starts at findClass, takes an object from the class handle and makes its calls on that
 * object. A class that is not found, a service other than the vibrator and a missing locale give
 * none, while a method or field name the handle does not know throws std::runtime_error. A
 * vibrator call only adds an entry to one process-wide log, which has its own mutex.
 */
#include "engine/services/AndroidBridge.h"

#include <atomic>
#include <mutex>
#include <stdexcept>

#include "engine/services/DeviceLocale.h"

namespace engine {
namespace {

constexpr std::string_view vibratorServiceName = "vibrator";

std::atomic<bool>& available() {
  static std::atomic<bool> value{true};
  return value;
}

struct CallLog {
  std::mutex mutex;
  std::vector<AndroidBridge::Call> calls;
};

CallLog& callLog() {
  static CallLog log;
  return log;
}

// Marked noreturn so that callers with a result can end in this call without a return after it.
[[noreturn]] void noSuchMethod(std::string_view owner, std::string_view method) {
  throw std::runtime_error("NoSuchMethodError: " + std::string(owner) + "." + std::string(method));
}

// Tests the index before the type, so a list that is too short gives false and is not read past
// its end.
template <class T>
bool holds(const std::vector<AndroidBridge::JavaValue>& arguments, std::size_t index) {
  return arguments.size() > index && std::holds_alternative<T>(arguments[index]);
}

}  // namespace

std::string AndroidBridge::JavaObject::callString(std::string_view method) const {
  if (m_kind == Kind::Locale && method == "getLanguage") return m_language;
  if (m_kind == Kind::Locale && method == "getCountry") return m_country;
  throw std::runtime_error("NoSuchMethodError: " + std::string(method));
}

std::optional<AndroidBridge::JavaObject> AndroidBridge::JavaObject::callObject(
    std::string_view method, const std::vector<JavaValue>& arguments) const {
  if (m_kind == Kind::Activity && method == "getSystemService" && arguments.size() == 1 &&
      holds<std::string>(arguments, 0)) {
    if (std::get<std::string>(arguments[0]) == vibratorServiceName) return JavaObject(Kind::Vibrator);
    // A well-formed request for another service, such as "audio", gives none; a wrong argument
    // count or type falls through to the throw.
    return std::nullopt;
  }
  noSuchMethod("object", method);
}

void AndroidBridge::JavaObject::call(std::string_view method, const std::vector<JavaValue>& arguments) const {
  // The vibrator's three overloads: vibrate(long), vibrate(long[], int), cancel().
  bool known = m_kind == Kind::Vibrator &&
               ((method == "vibrate" && arguments.size() == 1 && holds<std::int64_t>(arguments, 0)) ||
                (method == "vibrate" && arguments.size() == 2 && holds<std::vector<std::int64_t>>(arguments, 0) &&
                 holds<std::int32_t>(arguments, 1)) ||
                (method == "cancel" && arguments.empty()));
  // The variant's type must match exactly: a duration passed as a 32-bit int fits no overload and
  // throws before anything is logged.
  if (!known) noSuchMethod("android.os.Vibrator", method);
  CallLog& log = callLog();
  std::lock_guard lock(log.mutex);
  log.calls.push_back({std::string(vibratorServiceName), std::string(method), arguments});
}

std::optional<AndroidBridge::JavaObject> AndroidBridge::JavaClass::callStaticObject(
    std::string_view method) const {
  if (m_name == LocaleClassName && method == "getDefault") {
    // The locale is copied into the handle, so a later change in DeviceLocale does not alter
    // handles already given out.
    std::optional<Locale> locale = DeviceLocale::defaultLocale();
    if (!locale) return std::nullopt;
    return JavaObject(locale->language, locale->country);
  }
  noSuchMethod(m_name, method);
}

std::optional<AndroidBridge::JavaObject> AndroidBridge::JavaClass::getStaticObject(std::string_view field) const {
  if (m_name == playerClassName && field == "currentActivity") return JavaObject(JavaObject::Kind::Activity);
  throw std::runtime_error("NoSuchFieldError: " + m_name + "." + std::string(field));
}

std::optional<AndroidBridge::JavaClass> AndroidBridge::findClass(std::string_view name) {
  // The switch is consulted here and not in the handles' own methods, so a handle obtained earlier
  // still answers after it is turned off.
  if (!available() || (name != LocaleClassName && name != SystemClassName && name != playerClassName &&
                       name != consentClassName)) {
    return std::nullopt;
  }
  return JavaClass(std::string(name));
}

void AndroidBridge::setAvailable(bool value) { available() = value; }
bool AndroidBridge::isAvailable() { return available(); }

std::vector<AndroidBridge::Call> AndroidBridge::calls() {
  CallLog& log = callLog();
  std::lock_guard lock(log.mutex);
  // The copy is made while the lock is still held.
  return log.calls;
}

void AndroidBridge::clearCalls() {
  CallLog& log = callLog();
  std::lock_guard lock(log.mutex);
  log.calls.clear();
}

}  // namespace engine
