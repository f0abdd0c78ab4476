#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A label. Nothing is rasterised; text is measured with a fixed metric so layouts are
// deterministic: every character (code point) advances half the font size, a line is
// the font size times the line spacing high, and wrapping breaks lines at blanks (a word
// longer than the width breaks where it must). The setters raise the rebuild notice
// (Graphic::registerDirtyVerticesCallback) when the value changes.
class Text : public Graphic {
 public:
  enum class Overflow { Wrap, Overflow };

  const std::string& text() const { return m_text; }
  void setText(std::string text);
  // The built-in font until one is set; setting none keeps the current font.
  const std::shared_ptr<Font>& font() const { return m_font; }
  void setFont(std::shared_ptr<Font> font);
  const std::string& fontName() const { return m_font->name(); }
  int fontSize() const { return m_fontSize; }
  void setFontSize(int size);
  float lineSpacing() const { return m_lineSpacing; }
  void setLineSpacing(float spacing);
  Overflow horizontalOverflow() const { return m_horizontalOverflow; }
  void setHorizontalOverflow(Overflow overflow);

  // The size the text needs on one unwrapped run of lines.
  float preferredWidth() const { return preferredSize(m_text, {0.0f, 0.0f}).x; }
  // The height the text needs when wrapped to the current rectangle's width.
  float preferredHeight() const;
  // The size `str` needs under this label's settings inside a rectangle of `extents`:
  // wrapped to extents.x when wrapping is on and extents.x is above zero.
  Vector2 preferredSize(std::string_view str, Vector2 extents) const;
  // The lines `str` is laid out in under the same rules, as views into `str` (none for an
  // empty text); `lines` is cleared first.
  void breakLines(std::string_view str, Vector2 extents, std::vector<std::string_view>& lines) const;

 private:
  std::string m_text;
  std::shared_ptr<Font> m_font = Font::builtIn();
  int m_fontSize = 14;
  float m_lineSpacing = 1.0f;
  Overflow m_horizontalOverflow = Overflow::Wrap;
};

}  // namespace engine
