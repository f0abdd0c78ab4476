/*
 * Filters messages by level, maps the console's levels onto the engine's log types and hands the
 * prefixed text to the engine log.
 */
#include "framework/core/console/Console.h"

#include "engine/base/Log.h"

namespace Tamlib {

namespace {
engine::LogType logTypeOf(Console::eLevel level) {
  switch (level) {
    case Console::eLevel::Warn: return engine::LogType::Warning;
    case Console::eLevel::Error:
    case Console::eLevel::Fatal: return engine::LogType::Error;
    // Info, Debug and Trace land here.
    default: return engine::LogType::Log;
  }
}
}  // namespace

void Console::write(eLevel writerLevel, const engine::FormatArg& message) {
  if (!isActive(writerLevel)) return;
  engine::Log::write(logTypeOf(writerLevel), prefix + engine::formatValue(message));
}

void Console::write(eLevel writerLevel, std::string_view format, std::span<const engine::FormatArg> args) {
  // Tested before the text is built, so a silenced message costs no formatting.
  if (!isActive(writerLevel)) return;
  engine::Log::write(logTypeOf(writerLevel), engine::format(prefix + std::string(format), args));
}

void Console::exception(const std::exception& error) {
  if (active) engine::Log::exception(error);
}

}  // namespace Tamlib
