#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

namespace engine {

// The full name of a type with '.' between namespaces ("Tamlib.SoundManager"), as the
// engine names objects after types.
template <class T>
const std::string& typeName() {
  static const std::string name = [] {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string text = status == 0 && demangled ? demangled : typeid(T).name();
    std::free(demangled);
    for (std::size_t at = text.find("::"); at != std::string::npos; at = text.find("::", at + 1)) {
      text.replace(at, 2, ".");
    }
    return text;
  }();
  return name;
}

}  // namespace engine
