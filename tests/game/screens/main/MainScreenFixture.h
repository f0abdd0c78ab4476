#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Text.h"
#include "game/screens/main/UIMainWindow.h"
#include "tests/game/screens/ScreenFixture.h"

namespace screens_test {

// The screen fixture with the real main window, opened as the harbour opens it.
class MainScreenFixture : public ScreenFixture {
 protected:
  // Opens the main window through its opener and steps past its opening fade.
  UIMainWindow* openMain();
  // The text of the label of that object name under the window of that name ("" without one).
  std::string text(std::string_view labelName, std::string_view windowName = "UIMainWindow") const;
  // Whether the object of that name under the window is active in the hierarchy.
  bool shown(std::string_view objectName, std::string_view windowName = "UIMainWindow") const;
  engine::GameObject* find(std::string_view objectName, std::string_view windowName = "UIMainWindow") const;

  UIMainWindow* main = nullptr;
};

}  // namespace screens_test
