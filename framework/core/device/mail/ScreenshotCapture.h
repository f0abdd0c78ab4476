#pragma once

#include <functional>
#include <string>

#include "engine/runtime/Routine.h"

namespace Tamlib::Mail {

// A screenshot for a mail, waited for by a routine.
class ScreenshotCapture {
 public:
  // Real seconds the wait lasts at most: a capture that never lands (a file name the engine
  // writes elsewhere, a full disk) must not hold the mail back for ever.
  static constexpr double waitLimitSeconds = 5.0;

  // Makes sure the persistent data folder exists, deletes an old file at filePath, asks the
  // engine to capture the screen under fileName, then checks each frame until the file is
  // at filePath or the limit has passed; the callback learns whether it came.
  static engine::Routine coCapture(std::string fileName, std::string filePath, std::function<void(bool)> callback);
};

}  // namespace Tamlib::Mail
