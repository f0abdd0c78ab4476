#pragma once

#include <climits>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Format.h"

namespace Tamlib {

// The levelled log console. A writer writes when the console is active and its level is at
// least the writer's; trace, debug and info go to the plain engine log, warning to the
// warning log, error and fatal to the error log. The (format, arguments) forms pass the
// prefix and the format through the engine's formatter together.
class Console {
 public:
  enum class eLevel : int {
    Off = 0, Fatal = 100, Error = 200, Warn = 300, Info = 400, Debug = 500, Trace = 600, Max = INT_MAX
  };

  static inline bool active = true;
  static inline int level = INT_MAX;
  static inline std::string prefix;

  static bool isActive(eLevel checkLevel) { return active && level >= static_cast<int>(checkLevel); }

  // A missing message (an empty argument) writes the prefix alone.
  static void trace(const engine::FormatArg& message) { write(eLevel::Trace, message); }
  static void trace(std::string_view format, std::span<const engine::FormatArg> args) { write(eLevel::Trace, format, args); }
  static void debug(const engine::FormatArg& message) { write(eLevel::Debug, message); }
  static void debug(std::string_view format, std::span<const engine::FormatArg> args) { write(eLevel::Debug, format, args); }
  static void info(const engine::FormatArg& message) { write(eLevel::Info, message); }
  static void info(std::string_view format, std::span<const engine::FormatArg> args) { write(eLevel::Info, format, args); }
  static void warning(const engine::FormatArg& message) { write(eLevel::Warn, message); }
  static void warning(std::string_view format, std::span<const engine::FormatArg> args) { write(eLevel::Warn, format, args); }
  static void error(const engine::FormatArg& message) { write(eLevel::Error, message); }
  static void error(std::string_view format, std::span<const engine::FormatArg> args) { write(eLevel::Error, format, args); }
  static void fatal(const engine::FormatArg& message) { write(eLevel::Fatal, message); }
  static void fatal(std::string_view format, std::span<const engine::FormatArg> args) { write(eLevel::Fatal, format, args); }

  // Written to the engine's exception log whenever the console is active, whatever the level.
  static void exception(const std::exception& error);

  // Do nothing. (The parentheses keep the <cassert> macro away from the name.)
  static void(assert)(bool condition) { (void)condition; }
  static void(assert)(bool condition, std::string_view format, std::span<const engine::FormatArg> args) {
    (void)condition, (void)format, (void)args;
  }

 private:
  static void write(eLevel writerLevel, const engine::FormatArg& message);
  static void write(eLevel writerLevel, std::string_view format, std::span<const engine::FormatArg> args);
};

inline constexpr engine::EnumEntry<Console::eLevel> ConsoleLevelNames[] = {
    {Console::eLevel::Off, "Off"},     {Console::eLevel::Fatal, "Fatal"}, {Console::eLevel::Error, "Error"},
    {Console::eLevel::Warn, "Warn"},   {Console::eLevel::Info, "Info"},   {Console::eLevel::Debug, "Debug"},
    {Console::eLevel::Trace, "Trace"}, {Console::eLevel::Max, "Max"}};
constexpr std::span<const engine::EnumEntry<Console::eLevel>> enumEntries(Console::eLevel) { return ConsoleLevelNames; }

}  // namespace Tamlib
