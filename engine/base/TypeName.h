#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

// The full name of a type with '.' between namespaces ("Tamlib.SoundManager"), as the
// engine names objects after types.
template <class T>
const std::string& typeName() {
  static const std::string name = [] {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string_view source = status == 0 && demangled ? demangled : typeid(T).name();
    std::string text;
    text.reserve(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
      if (source[i] == ':' && i + 1 < source.size() && source[i + 1] == ':') {
        text.push_back('.');
        ++i;
      } else {
        text.push_back(source[i]);
      }
    }
    std::free(demangled);
    return text;
  }();
  return name;
}

}  // namespace engine
