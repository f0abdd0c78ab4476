/*
 * Filters log lines and passes the wanted ones to the Reporter, on iPhone after trying to take a
 * screenshot. Elsewhere, or without a screenshot name, the report goes out at once; otherwise it
 * waits in a callback that the capture routine runs.
 */
#include "framework/core/device/mail/MonoBugReporter.h"

#include "engine/runtime/Application.h"
#include "framework/core/device/mail/ScreenshotCapture.h"
#include "framework/core/helpers/FileHelper.h"

namespace Tamlib::Mail {

std::string MonoBugReporter::ScreenShotFilePath() {
  return FileHelper::combine(engine::Application::persistentDataPath(), ScreenShotFileName.value_or(std::string()));
}

void MonoBugReporter::HandleLog(std::string_view message, std::string_view stackTrace, engine::LogType type) {
  if (message.empty()) return;
  if (engine::Application::isEditor() && !EnableOnEditor) return;
  if (!Reporter || !Reporter->IsReportTarget(message, stackTrace, type)) return;
  if (engine::Application::platform() != engine::RuntimePlatform::IPhonePlayer || !ScreenShotFileName) {
    Reporter->Report(message, stackTrace, type, {});
    return;
  }
  // The views do not outlive this call: the report waits with its own copies.
  std::shared_ptr<IReporter> reporter = Reporter;
  // Holding the shared pointer keeps this reporter alive even if the Reporter member is replaced
  // during the capture. A failed capture still reports, with an empty path.
  auto report = [reporter, message = std::string(message), stackTrace = std::string(stackTrace),
                 type](bool captured) {
    reporter->Report(message, stackTrace, type, captured ? ScreenShotFilePath() : std::string());
  };
  engine::Coroutine capture = engine::startCoroutine(*this, CaptureScreenshot(report));
  // If the routine could not start, nothing would run the callback, so the report goes out here
  // without a picture.
  if (!capture) report(false);
}

engine::Routine MonoBugReporter::CaptureScreenshot(std::function<void(bool captured)> callback) {
  return ScreenshotCapture::coCapture(ScreenShotFileName.value_or(std::string()), ScreenShotFilePath(),
                                      std::move(callback));
}

}  // namespace Tamlib::Mail
