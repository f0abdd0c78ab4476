/*
 * Requests a screenshot and polls for its file once per frame until it exists or the real-time
 * limit is over, then passes the outcome to the callback.
 */
#include "framework/core/device/mail/ScreenshotCapture.h"

#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/ui/ScreenCapture.h"

namespace Tamlib::Mail {

engine::Routine ScreenshotCapture::coCapture(std::string fileName, std::string filePath,
                                             std::function<void(bool)> callback) {
  std::error_code error;
  std::filesystem::create_directories(engine::Application::persistentDataPath(), error);
  // A file left by an earlier capture would satisfy the first check below, and the old picture
  // would be mailed.
  std::filesystem::remove(filePath, error);
  engine::ScreenCapture::captureScreenshot(fileName);
  double giveUpAt = engine::Time::realtimeSinceStartupAsDouble() + waitLimitSeconds;
  bool captured = false;
  // The file is tested before the clock, so one that lands just as the limit runs out still
  // counts.
  while (!(captured = std::filesystem::exists(filePath, error))) {
    if (engine::Time::realtimeSinceStartupAsDouble() >= giveUpAt) break;
    co_await engine::nextFrame();
  }
  if (!captured) engine::Log::warning("The screenshot " + filePath + " did not come; the mail goes without it");
  if (callback) callback(captured);
}

}  // namespace Tamlib::Mail
