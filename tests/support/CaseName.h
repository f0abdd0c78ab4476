#pragma once

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace testing_support {

// A parameterised case's name made from its input text: letters and digits kept, every other
// run of characters one '_', prefixed with the case's place in its table so that two inputs
// that read alike stay apart ("c07_N2", "c12_1_5E_2").
inline std::string caseName(std::size_t index, std::string_view text) {
  std::string name = "c" + std::string(index < 10 ? "0" : "") + std::to_string(index);
  bool gap = true;
  for (char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      if (gap) name += '_';
      name += c;
      gap = false;
    } else {
      gap = true;
    }
  }
  return name;
}

}  // namespace testing_support
