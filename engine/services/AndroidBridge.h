#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The bridge to the phone's Java classes, as far as the game reaches through it. Handles are
// released when they go out of scope. Two classes are known here: "java.util.Locale",
// whose "getDefault" answers the device's default locale (DeviceLocale), and
// "java.lang.System", whose "exit" ends the app (Application::quit: the app's loop ends
// after the current frame, and isQuitRequested records it).
class AndroidBridge {
 public:
  class JavaObject {
   public:
    // Calls a method that returns text; an unknown method throws std::runtime_error, as the
    // bridge raises a Java exception.
    std::string callString(std::string_view method) const;

   private:
    friend class AndroidBridge;
    JavaObject(std::string language, std::string country)
        : m_language(std::move(language)), m_country(std::move(country)) {}
    // A locale: the only kind of object the bridge hands out.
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

 private:
  static constexpr std::string_view LocaleClassName = "java.util.Locale";
  static constexpr std::string_view SystemClassName = "java.lang.System";
};

}  // namespace engine
