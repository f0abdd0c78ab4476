/*
 * Measures and wraps label text without drawing it. preferredSize asks breakLines for the lines;
 * breakLines cuts at newlines, turns the width into a glyph limit and lets wrapLine split each
 * piece. The results are views, so the string passed in must outlive them.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Code points of a UTF-8 run (continuation bytes do not count).
int glyphCount(std::string_view text) {
  int count = 0;
  for (unsigned char c : text) {
    // The mask keeps the top two bits: in the bytes C3 A9 the first gives C0 and counts, the
    // second gives 80 and does not.
    if ((c & 0xC0) != 0x80) ++count;
  }
  return count;
}

// The byte offset `glyphs` code points after `at`.
std::size_t afterGlyphs(std::string_view text, std::size_t at, int glyphs) {
  for (; glyphs > 0 && at < text.size(); --glyphs) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  }
  return at;
}

// The lines `line` breaks into at `maxGlyphs` (0: no wrapping). The blank a line breaks at
// belongs to neither line.
void wrapLine(std::string_view line, int maxGlyphs, std::vector<std::string_view>& lines) {
  if (maxGlyphs <= 0) {
    lines.push_back(line);
    return;
  }
  int current = 0;  // glyphs from lineStart to lineEnd
  std::size_t lineStart = 0;
  std::size_t lineEnd = 0;
  std::size_t at = 0;
  // The bound includes line.size(), so an empty line still passes through once and yields one
  // empty line.
  while (at <= line.size()) {
    std::size_t blank = line.find(' ', at);
    std::string_view word = line.substr(at, blank == std::string_view::npos ? std::string_view::npos : blank - at);
    int length = glyphCount(word);
    // The extra 1 is the blank before the word. With a limit of 5, "ab cd ef" goes 2, 5, then 8,
    // which gives "ab cd" and "ef".
    int needed = current == 0 ? length : current + 1 + length;
    if (needed <= maxGlyphs) {
      if (current == 0) lineStart = at;
      current = needed;
    } else {
      if (current > 0) lines.push_back(line.substr(lineStart, lineEnd - lineStart));
      std::size_t piece = at;
      // Seven glyphs at a limit of 3 push 3 and 3 and leave 1. That rest stays open, so the next
      // word may still join it.
      while (length > maxGlyphs) {
        std::size_t next = afterGlyphs(line, piece, maxGlyphs);
        lines.push_back(line.substr(piece, next - piece));
        piece = next;
        length -= maxGlyphs;
      }
      lineStart = piece;
      current = length;
    }
    lineEnd = at + word.size();
    if (blank == std::string_view::npos) break;
    at = blank + 1;
  }
  lines.push_back(line.substr(lineStart, lineEnd - lineStart));
}

}  // namespace

void Text::setText(std::string text) {
  if (text == m_text) return;
  m_text = std::move(text);
  setVerticesDirty();
}

void Text::setFont(std::shared_ptr<Font> font) {
  // Null is refused because fontName() dereferences m_font.
  if (!font || font == m_font) return;
  m_font = std::move(font);
  setVerticesDirty();
}

void Text::setFontSize(int size) {
  if (size == m_fontSize) return;
  m_fontSize = size;
  setVerticesDirty();
}

void Text::setLineSpacing(float spacing) {
  if (spacing == m_lineSpacing) return;
  m_lineSpacing = spacing;
  setVerticesDirty();
}

void Text::setHorizontalOverflow(Overflow overflow) {
  if (overflow == m_horizontalOverflow) return;
  m_horizontalOverflow = overflow;
  setVerticesDirty();
}

float Text::preferredHeight() const {
  const RectTransform* rect = rectTransform();
  // Without a RectTransform the width is zero, which turns wrapping off.
  return preferredSize(m_text, rect ? rect->rect().size() : Vector2::zero()).y;
}

Vector2 Text::preferredSize(std::string_view str, Vector2 extents) const {
  if (str.empty()) return {0.0f, 0.0f};
  std::vector<std::string_view> lines;
  breakLines(str, extents, lines);
  int widest = 0;
  for (std::string_view line : lines) widest = std::max(widest, glyphCount(line));
  // At font size 14 and spacing 1, "Hello" measures 5 * 7 = 35 wide and 14 high.
  const float advance = static_cast<float>(m_fontSize) * 0.5f;
  const float lineHeight = static_cast<float>(m_fontSize) * m_lineSpacing;
  return {static_cast<float>(widest) * advance, static_cast<float>(lines.size()) * lineHeight};
}

void Text::breakLines(std::string_view str, Vector2 extents, std::vector<std::string_view>& lines) const {
  lines.clear();
  if (str.empty()) return;
  const float advance = static_cast<float>(m_fontSize) * 0.5f;
  int maxGlyphs = 0;
  if (m_horizontalOverflow == Overflow::Wrap && extents.x > 0.0f && advance > 0.0f) {
    // A width of 100 at advance 7 gives 14 glyphs. The minimum of 1 matters because wrapLine takes
    // 0 as no wrapping.
    maxGlyphs = std::max(1, static_cast<int>(extents.x / advance));
  }
  std::size_t at = 0;
  while (true) {
    std::size_t newline = str.find('\n', at);
    wrapLine(str.substr(at, newline == std::string_view::npos ? std::string_view::npos : newline - at), maxGlyphs,
             lines);
    // A trailing newline adds an empty last line: "a\n" counts as two.
    if (newline == std::string_view::npos) break;
    at = newline + 1;
  }
}

}  // namespace engine
