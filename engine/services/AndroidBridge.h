#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// The bridge to the phone's Java classes, as far as the game reaches through it. Handles are
// released when they go out of scope. The classes known here:
// - "java.util.Locale": "getDefault" answers the device's default locale (DeviceLocale),
//   whose "getLanguage" and "getCountry" answer its parts;
// - "java.lang.System": "exit" ends the app (Application::quit: the app's loop ends after
//   the current frame, and isQuitRequested records it);
// - the engine's player class (playerClassName): its static "currentActivity", the app's
//   activity, whose UI thread runs the actions posted to it and whose "getSystemService"
//   for "vibrator" answers the vibrator service ("vibrate" with a duration, "vibrate" with
//   a pattern and a repeat index, "cancel"); other services are null. The vibrator's calls
//   are recorded, as a phone would buzz;
// - the consent service's entry class (consentClassName), whose calls are the typed ones of
//   engine/services/consent.
class AndroidBridge {
 public:
  static constexpr std::string_view playerClassName = "com.harbour.engine.Player";
  static constexpr std::string_view consentClassName = "com.harbour.engine.consent.UserMessagingPlatform";

  // An argument of a bridged call: a Java long, int, long array or string.
  using JavaValue = std::variant<std::int64_t, std::int32_t, std::vector<std::int64_t>, std::string>;

  class JavaObject {
   public:
    // Calls a method that returns text. An unknown method throws std::runtime_error, as the
    // bridge raises a Java exception; so do the calls below.
    std::string callString(std::string_view method) const;
    // Calls a method that returns an object; none stands for a null reference.
    std::optional<JavaObject> callObject(std::string_view method, const std::vector<JavaValue>& arguments) const;
    // Calls a method without a result.
    void call(std::string_view method, const std::vector<JavaValue>& arguments = {}) const;
    // An activity's "runOnUiThread": the action runs on the UI thread, after those posted
    // before it. An action that throws is logged, and the thread goes on.
    void runOnUiThread(std::function<void()> action) const;

   private:
    friend class AndroidBridge;
    enum class Kind { Locale, Activity, Vibrator };
    JavaObject(std::string language, std::string country)
        : m_kind(Kind::Locale), m_language(std::move(language)), m_country(std::move(country)) {}
    explicit JavaObject(Kind kind) : m_kind(kind) {}
    Kind m_kind;
    // A locale's parts.
    std::string m_language;
    std::string m_country;
  };

  class JavaClass {
   public:
    // Calls a static method that returns an object; none stands for a null reference.
    std::optional<JavaObject> callStaticObject(std::string_view method) const;
    // Calls a static method of one int argument that returns nothing. An unknown method
    // throws std::runtime_error.
    void callStatic(std::string_view method, int argument) const;
    // Reads a static field that holds an object; none stands for a null reference. An
    // unknown field throws std::runtime_error.
    std::optional<JavaObject> getStaticObject(std::string_view field) const;

   private:
    friend class AndroidBridge;
    explicit JavaClass(std::string name) : m_name(std::move(name)) {}
    std::string m_name;
  };

  // None when the class cannot be found, or while the bridge is switched off.
  static std::optional<JavaClass> findClass(std::string_view name);

  // Whether classes can be found at all (tests switch it off to act as a device without the
  // bridge).
  static void setAvailable(bool available);
  static bool isAvailable();

  // The calls made on services so far (the vibrator's), oldest first.
  struct Call {
    std::string service;
    std::string method;
    std::vector<JavaValue> arguments;
    bool operator==(const Call&) const = default;
  };
  static std::vector<Call> calls();
  static void clearCalls();

  // Whether the caller runs on the activity's UI thread.
  static bool isUiThread();
  // Waits until the UI thread has run every action posted to it, also those posted by the
  // actions themselves. The engine's reset drops the actions not yet run.
  static void waitForUiThread();

 private:
  static constexpr std::string_view LocaleClassName = "java.util.Locale";
  static constexpr std::string_view SystemClassName = "java.lang.System";
};

}  // namespace engine
