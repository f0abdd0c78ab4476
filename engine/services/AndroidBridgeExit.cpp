// The bridge's "java.lang.System" calls, apart from AndroidBridge.cpp: they reach the app
// through Application.h, whose SystemLanguage clashes with DeviceLocale.h's.
#include <stdexcept>

#include "engine/runtime/Application.h"
#include "engine/services/AndroidBridge.h"

namespace engine {

void AndroidBridge::JavaClass::callStatic(std::string_view method, int argument) const {
  // The exit status does not matter here: the app ends either way.
  (void)argument;
  if (m_name == SystemClassName && method == "exit") {
    Application::quit();
    return;
  }
  throw std::runtime_error("NoSuchMethodError: " + m_name + "." + std::string(method));
}

}  // namespace engine
