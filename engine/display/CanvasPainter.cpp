/*
 * Draws one frame of the user interface through the painter. paint asks EventSystem for the
 * graphics and their clips, drops those that cannot be seen, and sends each remaining one to
 * drawImage or drawText. Images without pixels fall back to a labelled shape or a plain fill.
 * Bitmaps come from the two caches, and the member vectors are working storage for the frame.
 */
#include "engine/display/CanvasPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Bitmap.h"
#include "engine/display/Painter.h"
#include "engine/display/TextCache.h"
#include "engine/display/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// A label on a placeholder takes at most this part of the shape's height...
constexpr float LabelHeightShare = 0.3f;
// ...and of its width, with glyphs about this wide for their height.
constexpr float LabelWidthShare = 0.9f;
// An estimate of glyph width as a part of pixel size, used to choose a label size before any text
// is rendered.
constexpr float GlyphAspect = 0.6f;
// Labels smaller than this many pixels are not readable: the shape goes without.
constexpr int SmallestLabel = 7;

// Dark text on a light colour, light text on a dark one.
Color labelColorOn(Color color) {
  // Weighted by how bright each channel looks: full yellow gives 0.886 and takes dark text, full
  // blue gives 0.114 and takes light text.
  const float luminance = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
  return luminance > 0.55f ? Color(0.1f, 0.1f, 0.12f, color.a) : Color(1.0f, 1.0f, 1.0f, color.a);
}

// Counts UTF-8 characters by skipping continuation bytes (binary 10xxxxxx), so a two-byte letter
// counts once.
int glyphCount(std::string_view text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(),
                                        [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The largest rectangle of the sprite's shape centred inside `rect`.
Rect fitted(Rect rect, Rect sprite) {
  // A sprite without an area has no shape to keep, and would divide by zero below.
  if (sprite.width <= 0.0f || sprite.height <= 0.0f) return rect;
  // The tighter side decides: a 50 x 50 sprite in 200 x 100 scales by 2, not 4.
  const float scale = std::min(rect.width / sprite.width, rect.height / sprite.height);
  const Vector2 size = sprite.size() * scale;
  return {rect.center() - size * 0.5f, size};
}

// A button's own image with no written text under it.
bool isBareButton(const Image& image) {
  const GameObject& object = *image.gameObject();
  if (!object.getComponent<Button>()) return false;
  for (const Text* text : object.getComponentsInChildren<Text>()) {
    if (!text->text().empty()) return false;
  }
  return true;
}

}  // namespace

void CanvasPainter::paint() {
  // The two vectors run in parallel: m_clips[i] belongs to m_graphics[i].
  EventSystem::drawOrder(m_graphics, &m_clips);
  const Rect screen(0.0f, 0.0f, static_cast<float>(m_painter.width()), static_cast<float>(m_painter.height()));
  for (std::size_t i = 0; i < m_graphics.size(); ++i) {
    const Graphic* graphic = m_graphics[i];
    const float alpha = graphic->color().a * CanvasGroup::combinedAlpha(*graphic->gameObject());
    if (alpha <= 0.0f) continue;
    const Rect rect = EventSystem::screenRect(*graphic->rectTransform());
    const std::optional<Rect>& clip = m_clips[i];
    if (!rect.overlaps(screen) || (clip && !rect.overlaps(*clip))) continue;
    // Set for each drawn graphic, even when empty, so the previous graphic's clip does not carry
    // over.
    m_painter.setClip(clip);
    if (const auto* image = dynamic_cast<const Image*>(graphic)) {
      drawImage(*image, rect, alpha);
    } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
      drawText(*text, rect, alpha);
    }
  }
  // Leaves the painter unclipped for whatever draws next.
  m_painter.setClip(std::nullopt);
}

void CanvasPainter::drawImage(const Image& image, Rect screen, float alpha) {
  const Color color = image.color().withAlpha(alpha);
  const bool filled = image.type() == Image::Type::Filled;
  const Sprite* sprite = image.sprite().get();
  const Bitmap* texture = sprite ? m_textures.find(sprite->texture()) : nullptr;
  if (!texture) {
    if (filled) screen.width *= image.fillAmount();
    if (sprite && !sprite->name().empty()) {
      drawPlaceholder(sprite->name(), screen, color);
    } else if (!sprite && isBareButton(image)) {
      // Without art or a label a button could not be told from the next: its name shows.
      drawPlaceholder(image.gameObject()->name(), screen, color);
    } else {
      m_painter.fillRect(screen, color);
    }
    return;
  }
  Rect source = TextureCache::sourceOf(*sprite);
  // Fit before cutting to the fill amount, or a part-filled image would change size as it fills.
  if (image.preserveAspect()) screen = fitted(screen, sprite->rect());
  if (filled) {
    // Screen and source shrink by the same part, so the art is cut and not squeezed.
    screen.width *= image.fillAmount();
    source.width *= image.fillAmount();
  }
  m_painter.drawBitmap(*texture, source, screen, color);
}

void CanvasPainter::drawPlaceholder(std::string_view name, Rect screen, Color color) {
  m_painter.fillRoundedRect(screen, std::min(screen.width, screen.height) * 0.2f, color);
  // Five glyphs on a 100 x 60 shape allow 90 / 3 = 30 by width but 18 by height, so the label is
  // 18 pixels.
  const float byWidth = screen.width * LabelWidthShare / (GlyphAspect * static_cast<float>(glyphCount(name)));
  const int pixelSize = static_cast<int>(std::min(screen.height * LabelHeightShare, byWidth));
  if (pixelSize < SmallestLabel) return;
  const Color label = labelColorOn(color);
  // The line is requested opaque and faded when drawn, so a fade does not change the request.
  if (const Bitmap* line = m_texts.line(name, pixelSize, toColor32(label.withAlpha(1.0f)))) {
    m_painter.drawTextLine(*line, screen.center(), screen.width, label.a);
  }
}

void CanvasPainter::drawText(const Text& text, Rect screen, float alpha) {
  const Rect local = text.rectTransform()->rect();
  // Screen pixels per local unit, from the height or else the width: a local height of 50 shown at
  // 100 doubles the font size.
  const float scale = local.height > 0.0f  ? screen.height / local.height
                      : local.width > 0.0f ? screen.width / local.width
                                           : 1.0f;
  const int pixelSize = static_cast<int>(std::lround(static_cast<float>(text.fontSize()) * scale));
  if (pixelSize < 1) return;
  // Breaks are measured in unscaled units, so canvas scale does not move them. The lines are
  // views, so the text they point into must stay unchanged until the loop ends.
  text.breakLines(text.text(), local.size(), m_lines);
  const float lineHeight = static_cast<float>(text.fontSize()) * text.lineSpacing() * scale;
  // Screen y grows upwards. Two lines of height 20 around y = 100 start at 120 and are centred at
  // 110 and 90.
  const float top = screen.center().y + lineHeight * static_cast<float>(m_lines.size()) * 0.5f;
  const float maxWidth = text.horizontalOverflow() == Text::Overflow::Wrap ? screen.width : 0.0f;
  const Color32 color = toColor32(text.color().withAlpha(1.0f));
  for (std::size_t i = 0; i < m_lines.size(); ++i) {
    const Bitmap* line = m_texts.line(m_lines[i], pixelSize, color);
    // A line without a bitmap still keeps its slot, because positions come from i.
    if (!line) continue;
    const Vector2 centre(screen.center().x, top - lineHeight * (static_cast<float>(i) + 0.5f));
    m_painter.drawTextLine(*line, centre, maxWidth, alpha);
  }
}

}  // namespace engine
