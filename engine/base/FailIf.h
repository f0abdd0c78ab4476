#pragma once

#include <string>
#include <string_view>

#include "engine/base/Format.h"

namespace engine {

// Logs the message as an error the first time it is met; the same text again is dropped, so
// a failure met every frame (a missing row, an empty pool) is reported once.
void reportFailureOnce(std::string message);
// Forgets the messages already reported (tests).
void clearReportedFailures();

namespace detail {
template <class... Args>
std::string failureText(std::string_view composite, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return std::string(composite);
  } else {
    return format(composite, args...);
  }
}
}  // namespace detail

}  // namespace engine

// Early out of a function on bad input: when `condition` holds, the composite message
// ("Stall row {0} is missing", id) is logged once and the function returns `result` (leave
// it empty in a function that returns nothing).
#define HARBOUR_FAIL_IF(condition, result, ...)                                  \
  do {                                                                           \
    if (condition) {                                                             \
      ::engine::reportFailureOnce(::engine::detail::failureText(__VA_ARGS__));   \
      return result;                                                             \
    }                                                                            \
  } while (false)
