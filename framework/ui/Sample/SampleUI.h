#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/runtime/Routine.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIWindow.h"

// The worked example of windows with fades, on the older single-list manager.
namespace Tamlib::UIEvent::Sample {

// The sample's window names and their resource paths.
class eWindow {
 public:
  static constexpr std::string_view MainWindow = "MainWindow";
  static constexpr std::string_view LobbyWindow = "LobbyWindow";
  // "Window/<name>/<name>"; a name outside the table throws std::out_of_range.
  static const std::string& path(std::string_view key);
};

class SampleUIManager : public UIManager<SampleUIManager> {};

// Fades the window before it out and itself in when opened, and the reverse when closed.
class SampleUIWindow : public UIWindow {
 public:
  enum class eWindowEvent { Alpha = 0, Scale = 1, Delay = 2 };
  static constexpr float FadeSeconds = 0.75f;

  void initializeEvent() override;
  // The base set-up, the events, then the opening fades.
  void initialize(UIWindowCreateData& createData) override;
  // The closing fades, then the base close with the callback.
  void close(std::function<void()> closeCallback) override;
  using UIWindow::close;

 private:
  engine::Routine coOpen();
  engine::Routine coClose(std::function<void()> closeCallback);
  void fade(UIWindow* window, float from, float to);

  engine::Coroutine m_coRoutine;
};

}  // namespace Tamlib::UIEvent::Sample
