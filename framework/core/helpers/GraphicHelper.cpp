/*
 * Converts colours to and from hex text, makes sprites, and captures and shares the screen. Each
 * share call starts a coroutine on its host that waits for the end of the frame, writes the PNG,
 * shares it if the file is there and then runs the callback. Capturing reports no failure, so the
 * file's presence is what decides whether sharing is tried. The capture, the file check and the
 * share step all use one path built from the file name.
 */
#include "framework/core/helpers/GraphicHelper.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include "engine/assets/DataFolder.h"
#include "engine/assets/Files.h"
#include "engine/base/Random.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Routine.h"
#include "engine/services/ShareSheet.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScreenCapture.h"
#include "engine/ui/Sprite.h"

namespace Tamlib {

namespace {

// Gives -1 for a character that is no hex digit, which the parser turns into an exception.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A channel times 255 cut toward zero, as a float-to-int conversion does; NaN counts as 0
// and values beyond the int range stop at its ends.
std::int32_t truncatedByteValue(float channel) {
  float scaled = channel * 255.0f;
  if (std::isnan(scaled)) return 0;
  // The limits are tested before the cast because converting an out-of-range float to an integer
  // is undefined. As a float, 2147483647 rounds up to 2147483648, so >= catches the first value
  // that does not fit.
  if (scaled >= 2147483647.0f) return std::numeric_limits<std::int32_t>::max();
  if (scaled <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(scaled);
}

// At least two digits; a negative value shows as its 32-bit two's complement.
void appendHex(std::string& text, std::int32_t value) {
  // Unsigned bits shift in zeros, so the loop ends for negative values too. Zero still yields one
  // digit and is padded to "00"; 10 becomes "0A", and 510, from a channel of 2.0, becomes "1FE".
  std::uint32_t bits = static_cast<std::uint32_t>(value);
  std::string digits;
  do {
    digits.insert(digits.begin(), GraphicHelper::hexDigits[bits & 0xF]);
    bits >>= 4;
  } while (bits != 0);
  if (digits.size() < 2) digits.insert(digits.begin(), '0');
  text += digits;
}

std::string persistentPath(std::string_view filename) {
  return engine::DataFolder::path().string() + "/" + std::string(filename);
}

bool fileExists(const std::string& path) {
  // With the error code, a failed query returns false and does not throw into the coroutine.
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

engine::ShareIntent shareIntentFor(const std::string& path, const std::string& title,
                                   const std::string& description) {
  engine::ShareIntent intent;
  intent.chooserTitle = title;
  intent.subject = title;
  intent.text = description;
  intent.filePath = path;
  // Android finds the provider that serves the file by this authority, so it must match the one
  // declared in the app's manifest.
  intent.providerAuthority = engine::Application::identifier() + ".fileprovider";
  intent.mimeType = "image/png";
  // The receiving app only reads the screenshot; it is never given write access.
  intent.grantReadAccess = true;
  intent.grantWriteAccess = false;
  return intent;
}

// The parameters are taken by value because the coroutine runs on after its caller has returned,
// when references to the caller's strings could dangle.
engine::Routine coShareScreenShotAndroid(std::string title, std::string description,
                                         std::string filename, GraphicHelper::ShareCallback callback) {
  // The pixels are read from the screen, so the capture has to wait until the frame is drawn.
  co_await engine::endOfFrame();
  std::string path = persistentPath(filename);
  GraphicHelper::captureScreenShot(path);
  if (fileExists(path)) {
    try {
      engine::ShareSheet::share(shareIntentFor(path, title, description));
    } catch (const std::exception&) {
      // A device that cannot share still calls back.
    }
  }
  // This stands outside the try block, so it runs whether or not a file was made, and an exception
  // from the callback itself is not swallowed here.
  if (callback) callback();
  co_await engine::nextFrame();
}

engine::Routine coShareScreenShotIos(std::string title, std::string filename,
                                     GraphicHelper::ShareFunc shareFunc,
                                     GraphicHelper::ShareCallback callback) {
  co_await engine::endOfFrame();
  std::string path = persistentPath(filename);
  GraphicHelper::captureScreenShot(path);
  // Without a shareFunc the screenshot is still written and the callback still runs; only the
  // sharing step is left out.
  if (fileExists(path) && shareFunc) {
    try {
      shareFunc(path, title);
    } catch (const std::exception&) {
      // Sharing failures are the share function's own; the callback still runs.
    }
  }
  if (callback) callback();
  co_await engine::nextFrame();
}

}  // namespace

engine::Color GraphicHelper::hexToColor(std::string_view hex) {
  std::string_view digits = hex;
  if (digits.size() >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    digits.remove_prefix(2);
  }
  // A bare "0x" ends up here too, since nothing is left once the prefix is gone.
  if (digits.empty()) throw std::invalid_argument("Not a hexadecimal number: \"" + std::string(hex) + "\"");
  std::uint64_t value = 0;
  for (char c : digits) {
    int digit = hexValue(c);
    if (digit < 0) {
      throw std::invalid_argument("Not a hexadecimal number: \"" + std::string(hex) + "\"");
    }
    value = value * 16 + static_cast<std::uint64_t>(digit);
    // Checking after each digit keeps value within 32 bits before the next multiplication, so the
    // 64-bit sum cannot overflow, however long the text. Leading zeros are accepted in any number.
    if (value > 0xFFFFFFFFull) {
      throw std::out_of_range("Hexadecimal number exceeds 32 bits: \"" + std::string(hex) + "\"");
    }
  }
  // Short text is read as a plain number, not as CSS shorthand: "F00" is 0x000F00, so red is 0,
  // green 15/255 and blue 0.
  auto channel = [value](int shift) { return static_cast<float>((value >> shift) & 0xFF) / 255.0f; };
  return {channel(16), channel(8), channel(0), 1.0f};
}

// Truncation makes (1, 0.5, 0) into 255, 127 and 0, thus "FF7F00". Channels are not clamped, so
// one outside 0 to 1 can make the text longer than six digits.
std::string GraphicHelper::colorToHex(engine::Color color) {
  std::string text;
  appendHex(text, truncatedByteValue(color.r));
  appendHex(text, truncatedByteValue(color.g));
  appendHex(text, truncatedByteValue(color.b));
  return text;
}

engine::Color GraphicHelper::randColor() {
  float r = engine::Random::value();
  float g = engine::Random::value();
  float b = engine::Random::value();
  return {r, g, b, 1.0f};
}

std::shared_ptr<engine::Sprite> GraphicHelper::texture2DToSprite(
    std::shared_ptr<engine::Texture2D> texture) {
  if (!texture) return nullptr;
  // The size is read before the texture is moved into the sprite, after which the pointer here is
  // empty.
  const engine::Rect whole(0.0f, 0.0f, static_cast<float>(texture->width()),
                           static_cast<float>(texture->height()));
  return engine::Sprite::create(std::move(texture), whole, {0.5f, 0.5f});
}

std::shared_ptr<engine::Sprite> GraphicHelper::colorToSprite(int width, int height,
                                                            std::span<const engine::Color> colors,
                                                            engine::TextureFormat format,
                                                            bool mipmap, bool linear) {
  auto texture = std::make_shared<engine::Texture2D>(width, height, format, mipmap, linear);
  texture->setPixels(colors);
  // The pixels are set and applied before the texture is handed over to the sprite.
  texture->apply();
  const engine::Rect whole(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
  return engine::Sprite::create(std::move(texture), whole, {0.0f, 0.0f});
}

// The work is done before the call returns, so callers can look for the file straight away.
void GraphicHelper::captureScreenShot(const std::string& fullPathFileName) {
  try {
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    engine::Texture2D screen(width, height, engine::TextureFormat::RGB24, false);
    screen.readPixels({0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
    screen.apply();
    std::vector<std::uint8_t> png = screen.encodeToPNG();
    // The view is given the byte count because PNG data contains zero bytes, which would end a C
    // string early.
    engine::Files::writeAtomically(
        fullPathFileName, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
  } catch (const std::exception&) {
    // A screenshot that cannot be taken or written is left out.
  }
}

std::string GraphicHelper::screenCapture(std::string_view filename) {
  engine::ScreenCapture::captureScreenshot(std::string(filename));
  // The path is worked out from the name alone, without checking that the capture has produced a
  // file.
  return persistentPath(filename);
}

void GraphicHelper::shareScreenShotAndroid(engine::MonoBehaviour* host, std::string title,
                                           std::string description, std::string filename,
                                           ShareCallback callback) {
  // Without a host there is nothing to run the coroutine on, so no screenshot is taken and the
  // callback is not called.
  if (!host) return;
  engine::startCoroutine(*host, coShareScreenShotAndroid(std::move(title), std::move(description),
                                                         std::move(filename), std::move(callback)));
}

void GraphicHelper::shareScreenShotIos(engine::MonoBehaviour* host, std::string title,
                                       std::string description, std::string filename,
                                       ShareFunc shareFunc, ShareCallback callback) {
  (void)description;  // the share function takes the path and the title only
  if (!host) return;
  engine::startCoroutine(*host, coShareScreenShotIos(std::move(title), std::move(filename),
                                                     std::move(shareFunc), std::move(callback)));
}

}  // namespace Tamlib
