/*
 * Applies the configured log level; a customLevel of 0 silences the engine log whatever m_level
 * says.
 */
#include "game/data/settings/DebugSettings.h"

#include "engine/base/Log.h"

DebugSettings::DebugSettings() { m_resourcePath = "Settings"; }

void DebugSettings::initialize() {
  Tamlib::Console::level = m_console.level();
  if (Tamlib::Console::level == static_cast<int>(Tamlib::Console::eLevel::Off)) {
    engine::Log::setEnabled(false);
  }
}
