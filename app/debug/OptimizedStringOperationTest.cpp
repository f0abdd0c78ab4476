/*
 * Builds the same upper-cased text of 20,005 characters in two ways, so the cost of a reused
 * buffer can be set against that of appending letter by letter.
 */
#include "app/debug/OptimizedStringOperationTest.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr int kLetters = 20000;

void toUpper(std::string& text) {
  // std::toupper is undefined for negative values other than EOF, so each char passes through
  // unsigned char first.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
}

}  // namespace

std::string OptimizedStringOperationTest::UpdateSbtOn() {
  // The pooled builder: one buffer kept between calls, so a call allocates only its result.
  static thread_local std::string builder;
  builder.clear();
  builder += "TestD";
  builder.append(kLetters, 'a');
  toUpper(builder);
  std::size_t first = builder.find_first_not_of(" \t\r\n");
  std::size_t last = builder.find_last_not_of(" \t\r\n");
  // With no visible character both searches give npos, and substr() would throw for that start.
  return first == std::string::npos ? std::string() : builder.substr(first, last - first + 1);
}

std::string OptimizedStringOperationTest::UpdateSbtOff() {
  std::string text = "TestD";
  for (int i = 0; i < kLetters; ++i) text += "a";
  toUpper(text);
  return text;
}
