#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/services/DeviceLocale.h"

namespace engine {

// The bridge to the phone's Java classes, as far as the game reaches through it. Handles are
// released when they go out of scope. The only class known here is "java.util.Locale",
// whose "getDefault" answers the device's default locale (DeviceLocale).
class AndroidBridge {
 public:
  class JavaObject {
   public:
    // Calls a method that returns text; an unknown method throws std::runtime_error, as the
    // bridge raises a Java exception.
    std::string callString(std::string_view method) const;

   private:
    friend class AndroidBridge;
    explicit JavaObject(Locale locale) : m_locale(std::move(locale)) {}
    Locale m_locale;
  };

  class JavaClass {
   public:
    // Calls a static method that returns an object; none stands for a null reference.
    std::optional<JavaObject> callStaticObject(std::string_view method) const;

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
};

}  // namespace engine
