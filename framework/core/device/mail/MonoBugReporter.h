#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/objects/MonoBehaviour.h"
#include "engine/runtime/Routine.h"
#include "framework/core/device/mail/IReporter.h"
#include "framework/core/device/mail/NothingReporter.h"

namespace Tamlib::Mail {

// Hands log lines to the bug reporter. Inactive in this build: its start-up, enable and
// disable hooks are the component's empty ones, so it neither stays across scene loads nor
// names its screenshot nor listens to the log. A developer who wants reports subscribes
// HandleLog to the log (engine::Log::addListener), sets ScreenShotFileName and a Reporter.
class MonoBugReporter : public engine::MonoBehaviour {
 public:
  // Log kinds as flags; nothing reads them.
  enum class eLogType { Exception = 1, Error = 2, Assert = 4, Warning = 8, Log = 16 };

  // Also report inside a developer's editor.
  bool EnableOnEditor = false;

  static inline std::shared_ptr<IReporter> Reporter = std::make_shared<NothingReporter>();
  // None until set; without it no screenshot is taken.
  static inline std::optional<std::string> ScreenShotFileName;
  // The persistent data folder joined with ScreenShotFileName.
  static std::string ScreenShotFilePath();

  // Ignores empty messages, editor runs without EnableOnEditor and lines the Reporter does
  // not take. On iPhone it reports with a screenshot (without one when none can be taken
  // in time), elsewhere without.
  void HandleLog(std::string_view message, std::string_view stackTrace, engine::LogType type);

  // The screenshot under ScreenShotFileName; the callback learns whether it came.
  engine::Routine CaptureScreenshot(std::function<void(bool captured)> callback);
};

}  // namespace Tamlib::Mail
