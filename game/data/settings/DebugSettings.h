#pragma once

#include <string_view>

#include "framework/core/console/Console.h"
#include "framework/core/singletons/ScriptableObjectSingleton.h"

// The debug settings asset (Settings/DebugSettings.json): the log level and the debug
// switches. The skip switches count only while debug mode is on; debug mode also keeps
// analytics events from being sent and selects the server address.
class DebugSettings : public ScriptableObjectSingleton<DebugSettings> {
 public:
  static constexpr std::string_view assetTypeName = "DebugSettings";

  struct Console {
    Tamlib::Console::eLevel m_level = Tamlib::Console::eLevel::Off;
    int customLevel = -1;  // 0 or more replaces m_level

    int level() const { return customLevel >= 0 ? customLevel : static_cast<int>(m_level); }

    template <class Visitor>
    void describe(Visitor& v) {
      v("m_level", m_level);
      v("customLevel", customLevel);
    }
  };

  DebugSettings();

  // Sets the console level; level 0 (Off) also switches the engine log off.
  void initialize();

  const Console& console() const { return m_console; }
  bool isDebugMode() const { return m_isDebugMode; }
  bool showGameGUI() const { return m_showGameGUI; }
  bool skipCartoon() const { return m_skipCartoon; }
  bool skipTutorial() const { return m_skipTutorial; }
  bool skipAttendance() const { return m_skipAttendance; }

  template <class Visitor>
  void describe(Visitor& v) {
    v("m_console", m_console);
    v("m_isDebugMode", m_isDebugMode);
    v("m_showGameGUI", m_showGameGUI);
    v("m_skipCartoon", m_skipCartoon);
    v("m_skipTutorial", m_skipTutorial);
    v("m_skipAttendance", m_skipAttendance);
  }

 private:
  Console m_console;
  bool m_isDebugMode = false;
  bool m_showGameGUI = false;
  bool m_skipCartoon = false;
  bool m_skipTutorial = false;
  bool m_skipAttendance = false;
};
