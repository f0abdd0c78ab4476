/*
 * Saves a screenshot by registering an end-of-frame hook that writes one PNG and then removes
 * itself. The screen size is read when the hook runs, not when the capture is requested.
 */
#include "engine/ui/ScreenCapture.h"

#include <memory>
#include <string_view>

#include "engine/assets/DataFolder.h"
#include "engine/assets/Files.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Texture2D.h"

namespace engine {

namespace {

void writeFrame(const std::string& filename) {
  const int width = Screen::width();
  const int height = Screen::height();
  Texture2D frame(width, height, TextureFormat::RGB24, false);
  frame.readPixels({0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
  std::vector<std::uint8_t> png = frame.encodeToPNG();
  Files::writeAtomically(DataFolder::file(filename),
                         std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

}  // namespace

void ScreenCapture::captureScreenshot(std::string filename) {
  // The id is known only once addHook returns, after the lambda has been built; sharing it lets
  // the lambda see the value assigned later.
  auto hook = std::make_shared<Runtime::HookId>();
  *hook = Runtime::addHook(FramePhase::EndOfFrame, [filename = std::move(filename), hook] {
    writeFrame(filename);
    Runtime::removeHook(*hook);
  });
}

}  // namespace engine
