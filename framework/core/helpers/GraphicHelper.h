#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/ui/Texture2D.h"

namespace engine {
class MonoBehaviour;
class Sprite;
}  // namespace engine

namespace Tamlib {

// Colours and hex text, sprites from textures and colours, screenshots and sharing them.
class GraphicHelper {
 public:
  static constexpr std::string_view hexDigits = "0123456789ABCDEF";

  // "FF8000" or "0xff8000" -> (1, 128/255, 0, 1); only the low 24 bits count. Text that is
  // not hexadecimal throws std::invalid_argument, more than 32 bits std::out_of_range.
  static engine::Color hexToColor(std::string_view hex);
  // "RRGGBB" from each channel times 255, truncated; alpha is left out.
  static std::string colorToHex(engine::Color color);
  // Red, green and blue each a random value in [0, 1]; opaque.
  static engine::Color randColor();

  // A sprite over the whole texture, pivot at its centre; null for a missing texture.
  static std::shared_ptr<engine::Sprite> texture2DToSprite(std::shared_ptr<engine::Texture2D> texture);
  // A new texture of that size and kind filled from the colours (row by row from the
  // bottom left), and a sprite over it with its pivot at the bottom-left corner. Throws
  // std::invalid_argument when the colours do not number width * height.
  static std::shared_ptr<engine::Sprite> colorToSprite(int width, int height,
                                                      std::span<const engine::Color> colors,
                                                      engine::TextureFormat format, bool mipmap,
                                                      bool linear);

  // Writes the whole screen as a PNG file at the path, replacing what is there. Failures
  // are swallowed. Call it after the frame has been drawn.
  static void captureScreenShot(const std::string& fullPathFileName);
  // Captures the screen into the persistent data folder; the path of the file.
  static std::string screenCapture(std::string_view filename);

  using ShareCallback = std::function<void()>;
  // Receives the screenshot's path and the title.
  using ShareFunc = std::function<void(const std::string&, const std::string&)>;
  // At the end of the frame: a screenshot into the persistent data folder, offered to the
  // phone's share sheet (read access only), then the callback, also when sharing failed.
  static void shareScreenShotAndroid(engine::MonoBehaviour* host, std::string title,
                                     std::string description, std::string filename,
                                     ShareCallback callback);
  // The same, handing the screenshot to shareFunc instead of the share sheet.
  static void shareScreenShotIos(engine::MonoBehaviour* host, std::string title,
                                 std::string description, std::string filename,
                                 ShareFunc shareFunc, ShareCallback callback);
};

}  // namespace Tamlib
