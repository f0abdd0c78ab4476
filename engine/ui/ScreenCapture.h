#pragma once

#include <string>

namespace engine {

// Screenshots of the whole screen as PNG files.
class ScreenCapture {
 public:
  // At the end of the current frame (of the next one between frames), writes the frame
  // (opaque black, as nothing is drawn here) to the file of that name in the persistent
  // data folder, replacing it atomically. A failed write is logged.
  static void captureScreenshot(std::string filename);
};

}  // namespace engine
