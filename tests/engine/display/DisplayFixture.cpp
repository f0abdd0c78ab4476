/*
 * Opens an off-screen display around each test and lets tests put up canvases and images, draw a
 * frame and read its pixels. What is drawn makes the whole trip through the screenshot file:
 * stepped, presented, saved as a PNG, read back as bytes and decoded.
 */
#include "tests/engine/display/DisplayFixture.h"

#include <string>
#include <vector>

#include "engine/assets/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

DisplayFixture::DisplayFixture() { EXPECT_TRUE(Display::open(Display::Mode::Offscreen, Width, Height)); }

// The body runs before the members are destroyed, so the display closes while scope and folder
// still exist.
DisplayFixture::~DisplayFixture() { Display::close(); }

Canvas* DisplayFixture::makeCanvas(const char* name, int sortingOrder) {
  auto* canvas = GameObject::create(name)->addComponent<Canvas>();
  canvas->setSortingOrder(sortingOrder);
  return canvas;
}

Image* DisplayFixture::makeImage(Transform* parent, const char* name, Color color, Vector2 size, Vector2 offset) {
  GameObject* object = GameObject::create(name, parent);
  auto* rect = object->addComponent<RectTransform>();
  rect->setSizeDelta(size);
  rect->setAnchoredPosition(offset);
  auto* image = object->addComponent<Image>();
  image->setColor(color);
  return image;
}

std::optional<Texture2D> DisplayFixture::shot() {
  Runtime::step(1.0f / 32.0f);
  Display::present();
  const std::filesystem::path file = folder.path() / "shot.png";
  EXPECT_TRUE(Display::saveScreenshot(file));
  std::optional<std::string> bytes = Files::readAll(file);
  if (!bytes) {
    ADD_FAILURE() << "no screenshot at " << file;
    return std::nullopt;
  }
  // loadImage replaces the 1 x 1 size with the PNG's own, which the check below compares with the
  // screen's.
  Texture2D picture(1, 1);
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
  if (!picture.loadImage(std::span<const std::uint8_t>(data, bytes->size())) || picture.width() != Width ||
      picture.height() != Height) {
    ADD_FAILURE() << "the screenshot is not a PNG of the screen's size";
    return std::nullopt;
  }
  return picture;
}

Color32 pixelAt(const Texture2D& picture, Vector2 point) {
  // The casts drop the fraction: (180.5, 319.5) reads pixel (180, 319).
  return toColor32(picture.getPixel(static_cast<int>(point.x), static_cast<int>(point.y)));
}

}  // namespace engine
