/*
 * Rasterises shapes, bitmaps and text into one surface by reducing each to runs of whole pixels,
 * row by row. The row and column helpers turn float edges into integer ranges already cut to the
 * clip, and the loops then write to memory with no further bounds check, so a new shape must take
 * its ranges from them; clear alone uses the full frame instead. Blending relies on the pixels
 * beneath being opaque and leaves them so. Drawing needs the surface to exist, so isReady() has to
 * be checked first.
 */
#include "engine/display/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/display/Bitmap.h"
#include "engine/ui/Texture2D.h"

namespace engine {

namespace {

constexpr std::uint32_t Opaque = 0xFF000000u;

// x / 255, rounded, for x up to 255 * 255.
constexpr std::uint32_t div255(std::uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

std::uint32_t packed(Color32 c) {
  return Opaque | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | std::uint32_t{c.b};
}

// `rgb` (0x..RRGGBB) over an opaque pixel by `alpha` (1 to 254), red and blue side by side
// in one word and green in another: two multiplies a channel pair, rounded to the nearest.
std::uint32_t blendOver(std::uint32_t dst, std::uint32_t rgb, std::uint32_t alpha) {
  // The two weights add up to 255, so a channel's sum is at most 255 * 255 + 128 = 65153. That
  // fits in 16 bits, which is why red and blue can share a word without spilling into each other.
  const std::uint32_t keep = 255 - alpha;
  std::uint32_t rb = (rgb & 0xFF00FFu) * alpha + (dst & 0xFF00FFu) * keep + 0x800080u;
  // Divides both sums by 255 with shifts. For 200 over 100 at alpha 128: 25600 + 12700 + 128 =
  // 38428, plus its own high byte 150 is 38578, and shifted by 8 gives 150.
  rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
  std::uint32_t g = (rgb & 0xFF00u) * alpha + (dst & 0xFF00u) * keep + 0x8000u;
  g = ((g + ((g >> 8) & 0xFF00u)) >> 8) & 0xFF00u;
  return Opaque | rb | g;
}

void blendPixel(std::uint32_t& dst, Color32 c) {
  if (c.a == 255) {
    dst = packed(c);
  } else if (c.a != 0) {
    dst = blendOver(dst, packed(c), c.a);
  }
}

// Pixel n has its centre at n + 0.5, so edge 10.4 gives 10 and 10.6 gives 11. The same rounding
// serves for starts and ends, so shapes that share an edge neither overlap nor leave a gap.
int firstCentreAtOrAfter(float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); }

}  // namespace

Painter::Painter(int width, int height, std::uint32_t pixelFormat)
    : m_width(width), m_height(height), m_clipRowEnd(height), m_clipColumnEnd(width) {
  m_frame = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, pixelFormat);
  if (!m_frame) {
    Log::error(std::string("Display: could not make a frame of the screen's size: ") + SDL_GetError());
    return;
  }
  // The frame is opaque: copying it to the window needs no blending.
  SDL_SetSurfaceBlendMode(m_frame, SDL_BLENDMODE_NONE);
}

Painter::~Painter() {
  if (m_frame) SDL_FreeSurface(m_frame);
}

// The pitch is in bytes and may be more than width * 4, hence the step in bytes before the cast.
// The row is not checked.
std::uint32_t* Painter::row(int y) const {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(m_frame->pixels) +
                                          static_cast<std::ptrdiff_t>(y) * m_frame->pitch);
}

void Painter::setClip(std::optional<Rect> clip) {
  // Back to the whole frame first: the helpers below clamp to the current clip, so without this a
  // new clip could only shrink the old one.
  m_clipRow = 0;
  m_clipRowEnd = m_height;
  m_clipColumn = 0;
  m_clipColumnEnd = m_width;
  if (!clip) return;
  int first, end;
  rowsBetween(clip->yMin(), clip->yMax(), first, end);
  int firstColumn, endColumn;
  columnsBetween(clip->xMin(), clip->xMax(), firstColumn, endColumn);
  m_clipRow = first;
  m_clipRowEnd = end;
  m_clipColumn = firstColumn;
  m_clipColumnEnd = endColumn;
}

void Painter::rowsBetween(float yMin, float yMax, int& first, int& end) const {
  // Rows run from the top: the highest engine height is the first row.
  const float height = static_cast<float>(m_height);
  // On a frame 1920 high, heights 1800 to 1900 become rows 20 to 119. The end is clamped from
  // `first` upward, so a range that is inverted or outside the clip comes out empty.
  first = std::clamp(firstCentreAtOrAfter(height - yMax), m_clipRow, m_clipRowEnd);
  end = std::clamp(firstCentreAtOrAfter(height - yMin), first, m_clipRowEnd);
}

void Painter::columnsBetween(float xMin, float xMax, int& first, int& end) const {
  first = std::clamp(firstCentreAtOrAfter(xMin), m_clipColumn, m_clipColumnEnd);
  end = std::clamp(firstCentreAtOrAfter(xMax), first, m_clipColumnEnd);
}

void Painter::fillSpan(int y, int x0, int x1, Color color) {
  const Color32 c = toColor32(color);
  if (c.a == 0 || x0 >= x1) return;
  std::uint32_t* pixels = row(y);
  if (c.a == 255) {
    std::fill(pixels + x0, pixels + x1, packed(c));
    return;
  }
  const std::uint32_t rgb = packed(c);
  for (int x = x0; x < x1; ++x) pixels[x] = blendOver(pixels[x], rgb, c.a);
}

void Painter::clear(Color color) {
  // Full alpha makes each span a plain overwrite, so nothing of the last frame shows through and
  // the frame stays opaque.
  for (int y = 0; y < m_height; ++y) fillSpan(y, 0, m_width, color.withAlpha(1.0f));
}

void Painter::fillRect(Rect rect, Color color) {
  int y0, y1, x0, x1;
  rowsBetween(rect.yMin(), rect.yMax(), y0, y1);
  columnsBetween(rect.xMin(), rect.xMax(), x0, x1);
  for (int y = y0; y < y1; ++y) fillSpan(y, x0, x1, color);
}

void Painter::fillRoundedRect(Rect rect, float radius, Color color) {
  // A 100 by 40 rectangle asked for a radius of 50 gets 20, which makes its short ends half
  // circles.
  radius = std::clamp(radius, 0.0f, std::min(std::abs(rect.width), std::abs(rect.height)) * 0.5f);
  const float low = rect.yMin() + radius;
  const float high = rect.yMax() - radius;
  int y0, y1;
  rowsBetween(rect.yMin(), rect.yMax(), y0, y1);
  for (int y = y0; y < y1; ++y) {
    const float h = heightOf(y);
    const float dy = h < low ? low - h : h > high ? h - high : 0.0f;
    // How far the arc draws the row in from each side: with radius 10, a row 6 beyond the corner's
    // centre is inset by 10 - 8 = 2. The max keeps rounding from handing sqrt a negative number.
    const float inset = dy > 0.0f ? radius - std::sqrt(std::max(0.0f, radius * radius - dy * dy)) : 0.0f;
    int x0, x1;
    columnsBetween(rect.xMin() + inset, rect.xMax() - inset, x0, x1);
    fillSpan(y, x0, x1, color);
  }
}

void Painter::fillDisc(Vector2 centre, float radius, Color color) {
  int y0, y1;
  rowsBetween(centre.y - radius, centre.y + radius, y0, y1);
  for (int y = y0; y < y1; ++y) {
    const float dy = heightOf(y) - centre.y;
    // Half the chord at this row: radius 5 and 3 rows from the centre gives 4 to each side.
    const float half = std::sqrt(std::max(0.0f, radius * radius - dy * dy));
    int x0, x1;
    columnsBetween(centre.x - half, centre.x + half, x0, x1);
    fillSpan(y, x0, x1, color);
  }
}

void Painter::drawBand(Vector2 from, Vector2 to, float fromWidth, float toWidth, Color fromColor, Color toColor) {
  const Vector2 along = to - from;
  const float length2 = along.x * along.x + along.y * along.y;
  // Coinciding ends give no direction to build the sides from, and the length is a divisor below.
  if (length2 <= 0.0f) return;
  const Vector2 side = Vector2(-along.y, along.x) / std::sqrt(length2);
  const Vector2 a = side * (std::max(fromWidth, 1.0f) * 0.5f);
  const Vector2 b = side * (std::max(toWidth, 1.0f) * 0.5f);
  // In order round the outline, since the scan below takes neighbouring corners as edges.
  const Vector2 corners[4] = {from + a, to + b, to - b, from - a};
  float yMin = corners[0].y, yMax = corners[0].y;
  for (const Vector2& corner : corners) {
    yMin = std::min(yMin, corner.y);
    yMax = std::max(yMax, corner.y);
  }
  const bool solid = toColor32(fromColor) == toColor32(toColor);
  int y0, y1;
  rowsBetween(yMin, yMax, y0, y1);
  for (int y = y0; y < y1; ++y) {
    // Where the row's centre line crosses the band's outline (a convex quadrilateral).
    const float h = heightOf(y);
    float left = 0.0f, right = 0.0f;
    bool crossed = false;
    for (int i = 0; i < 4; ++i) {
      const Vector2 p = corners[i];
      const Vector2 q = corners[(i + 1) % 4];
      // Half-open, so a corner lying exactly on the row's line is not counted twice on one side,
      // and a horizontal edge never passes, which keeps q.y - p.y from being zero.
      if ((p.y <= h && h < q.y) || (q.y <= h && h < p.y)) {
        const float x = p.x + (h - p.y) * (q.x - p.x) / (q.y - p.y);
        left = crossed ? std::min(left, x) : x;
        right = crossed ? std::max(right, x) : x;
        crossed = true;
      }
    }
    if (!crossed) continue;
    int x0, x1;
    columnsBetween(left, right, x0, x1);
    if (solid) {
      fillSpan(y, x0, x1, fromColor);
      continue;
    }
    std::uint32_t* pixels = row(y);
    for (int x = x0; x < x1; ++x) {
      const Vector2 offset = Vector2(static_cast<float>(x) + 0.5f, h) - from;
      // The pixel's place along the band, by projection on its axis: 25 pixels along a band of 100
      // is 2500 / 10000 = 0.25. The lerp does not limit t, so it is clamped here.
      const float t = std::clamp((offset.x * along.x + offset.y * along.y) / length2, 0.0f, 1.0f);
      blendPixel(pixels[x], toColor32(Color::lerpUnclamped(fromColor, toColor, t)));
    }
  }
}

void Painter::drawBitmap(const Bitmap& bitmap, Rect source, Rect rect, Color tint) {
  const Color32 t = toColor32(tint);
  if (t.a == 0 || bitmap.width == 0 || bitmap.height == 0 || rect.width <= 0.0f || rect.height <= 0.0f) return;
  const int sx0 = std::clamp(static_cast<int>(source.x), 0, bitmap.width - 1);
  // The last column that may be read, inclusive: a source from 10 to 30 ends at 29. Clamping to
  // the bitmap keeps the reads below inside its pixels.
  const int sx1 = std::clamp(static_cast<int>(std::ceil(source.xMax())) - 1, sx0, bitmap.width - 1);
  const int sy0 = std::clamp(static_cast<int>(source.y), 0, bitmap.height - 1);
  const int sy1 = std::clamp(static_cast<int>(std::ceil(source.yMax())) - 1, sy0, bitmap.height - 1);
  int x0, x1, y0, y1;
  columnsBetween(rect.xMin(), rect.xMax(), x0, x1);
  rowsBetween(rect.yMin(), rect.yMax(), y0, y1);
  // The nearest source column of each drawn column, worked out once for all rows.
  m_columns.resize(static_cast<std::size_t>(std::max(x1 - x0, 0)));
  for (int x = x0; x < x1; ++x) {
    // Measured from the rectangle's own left edge, not from x0, so a clipped bitmap is cut and not
    // shifted. Drawing 8 source columns over 4 pixels, pixel 1 gives 1.5 / 4 = 0.375 and column 3.
    const float u = (static_cast<float>(x) + 0.5f - rect.x) / rect.width;
    m_columns[static_cast<std::size_t>(x - x0)] =
        std::clamp(static_cast<int>(source.x + u * source.width), sx0, sx1);
  }
  // The rectangle's upper edge counted from the top of the frame, so that v grows downward as the
  // bitmap's rows do.
  const float top = static_cast<float>(m_height) - rect.yMax();
  const bool plain = t.r == 255 && t.g == 255 && t.b == 255;
  for (int y = y0; y < y1; ++y) {
    const float v = (static_cast<float>(y) + 0.5f - top) / rect.height;
    const int sy = std::clamp(static_cast<int>(source.y + v * source.height), sy0, sy1);
    const std::uint32_t* from = bitmap.pixels.data() + static_cast<std::size_t>(sy) * bitmap.width;
    std::uint32_t* to = row(y);
    for (int x = x0; x < x1; ++x) {
      const std::uint32_t s = from[m_columns[static_cast<std::size_t>(x - x0)]];
      std::uint32_t alpha = s >> 24;
      // The two alphas multiply: 128 under a tint of 128 leaves 64. The colour channels are not
      // scaled by alpha here, as blendOver does that.
      if (t.a != 255) alpha = div255(alpha * t.a);
      if (alpha == 0) continue;
      std::uint32_t r = (s >> 16) & 0xFF, g = (s >> 8) & 0xFF, b = s & 0xFF;
      if (!plain) {
        r = div255(r * t.r);
        g = div255(g * t.g);
        b = div255(b * t.b);
      }
      const std::uint32_t rgb = (r << 16) | (g << 8) | b;
      to[x] = alpha == 255 ? Opaque | rgb : blendOver(to[x], rgb, alpha);
    }
  }
}

void Painter::drawTextLine(const Bitmap& line, Vector2 centre, float maxWidth, float alpha) {
  const float width = maxWidth > 0.0f ? std::min(static_cast<float>(line.width), maxWidth) : static_cast<float>(line.width);
  const float height = static_cast<float>(line.height);
  drawBitmap(line, {0.0f, 0.0f, static_cast<float>(line.width), height},
             {centre.x - width * 0.5f, centre.y - height * 0.5f, width, height}, Color::white().withAlpha(alpha));
}

}  // namespace engine
