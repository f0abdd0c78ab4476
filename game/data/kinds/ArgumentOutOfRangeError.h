#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// An argument outside the values an operation accepts; `paramName` names the argument.
class ArgumentOutOfRangeError : public std::out_of_range {
 public:
  ArgumentOutOfRangeError(std::string_view paramName, const std::string& message)
      : std::out_of_range(message + " (Parameter '" + std::string(paramName) + "')"),
        m_paramName(paramName) {}
  const std::string& paramName() const { return m_paramName; }

 private:
  std::string m_paramName;
};
