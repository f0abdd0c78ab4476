#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"

namespace engine {

class Graphic;
class Image;
class Painter;
class Sprite;
class Text;
class TextCache;
class TextureCache;

// Draws the enabled graphics under canvases in the order taps see them
// (EventSystem::drawOrder), each over its screen rectangle and faded by its canvas groups,
// and clipped to its nearest RectMask2D's rectangle (a list's viewport).
// - An image draws its sprite when the sprite's texture has pixels to show, tinted by the
//   image's colour; a named sprite without pixels is a rounded shape in the image's colour
//   with the sprite's name on it; no sprite, or an unnamed one without pixels, is a plain
//   rectangle of the colour. A filled image shows the left part its fill amount gives;
//   preserveAspect fits the sprite inside the rectangle.
// - A label draws its text in its colour and font size (scaled as its canvas is scaled), in
//   the lines the engine's own measure breaks it into, each line centred in the rectangle
//   and the lines centred as a block. A wrapped line wider than the rectangle (the font's
//   glyphs are not the measure's) is squeezed into it.
class CanvasPainter {
 public:
  CanvasPainter(Painter& painter, TextureCache& textures, TextCache& texts)
      : m_painter(painter), m_textures(textures), m_texts(texts) {}

  void paint();

 private:
  void drawImage(const Image& image, Rect screen, float alpha);
  // A rounded shape labelled with `name`: what a sprite without art, or a button without art
  // or text, shows.
  void drawPlaceholder(std::string_view name, Rect screen, Color color);
  void drawText(const Text& text, Rect screen, float alpha);

  Painter& m_painter;
  TextureCache& m_textures;
  TextCache& m_texts;
  std::vector<Graphic*> m_graphics;
  std::vector<std::optional<Rect>> m_clips;
  std::vector<std::string_view> m_lines;
};

}  // namespace engine
