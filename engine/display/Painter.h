#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"

struct SDL_Surface;

namespace engine {

struct Bitmap;

// Draws into one frame of the screen's size: an SDL surface of 32-bit pixels 0x..RRGGBB,
// written by our own loops (SDL's software renderer, blending and stretching through its
// generic paths, took more than twice as long over a screen of translucent panels and
// stretched icons). Every position is an engine screen point
// (pixels, origin at the bottom-left); the painter turns it into the frame's rows, which run
// from the top. A pixel is drawn when its centre lies inside the shape. Colours blend over
// what is there by their alpha; the frame itself stays opaque. Nothing is anti-aliased.
class Painter {
 public:
  // `pixelFormat` is SDL's ARGB8888 or RGB888 (the same layout, the second without alpha).
  // Check isReady(): SDL may refuse the surface (the reason is in the log).
  Painter(int width, int height, std::uint32_t pixelFormat);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  bool isReady() const { return m_frame != nullptr; }
  int width() const { return m_width; }
  int height() const { return m_height; }
  SDL_Surface* frame() const { return m_frame; }

  // Later shapes are drawn only inside that screen rectangle (none: the whole frame); clear
  // is never clipped.
  void setClip(std::optional<Rect> clip);

  void clear(Color color);
  void fillRect(Rect rect, Color color);
  // A rectangle with its corners rounded by `radius` pixels (at most half its shorter side).
  void fillRoundedRect(Rect rect, float radius, Color color);
  void fillDisc(Vector2 centre, float radius, Color color);
  // A band from `from` to `to`, its width and colour running from the first values to the
  // second.
  void drawBand(Vector2 from, Vector2 to, float fromWidth, float toWidth, Color fromColor, Color toColor);
  // The part `source` of the bitmap (in its pixels, rows from the top) stretched over `rect`
  // (nearest pixel), each channel multiplied by `tint`'s (white keeps the colours; alpha
  // fades it).
  void drawBitmap(const Bitmap& bitmap, Rect source, Rect rect, Color tint);
  // A line of text centred on `centre`, faded by `alpha`; squeezed to `maxWidth` pixels when
  // it is wider (0: never).
  void drawTextLine(const Bitmap& line, Vector2 centre, float maxWidth, float alpha);

 private:
  std::uint32_t* row(int y) const;
  // Fills the pixels x0..x1-1 of one row.
  void fillSpan(int y, int x0, int x1, Color color);
  // The first row and the row past the last whose centres lie between the engine heights.
  void rowsBetween(float yMin, float yMax, int& first, int& end) const;
  void columnsBetween(float xMin, float xMax, int& first, int& end) const;
  // The engine height of a row's centre.
  float heightOf(int y) const { return static_cast<float>(m_height) - (static_cast<float>(y) + 0.5f); }

  int m_width;
  int m_height;
  SDL_Surface* m_frame = nullptr;
  std::vector<int> m_columns;  // the source column of each drawn column, reused
  // The clip in whole rows (from the top) and columns: first and one past the last.
  int m_clipRow = 0;
  int m_clipRowEnd;
  int m_clipColumn = 0;
  int m_clipColumnEnd;
};

}  // namespace engine
