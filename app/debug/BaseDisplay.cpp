#include "app/debug/BaseDisplay.h"

#include "engine/ui/Screen.h"

namespace {
int lineHeight() { return engine::Screen::height() * 2 / 100; }
}  // namespace

engine::Rect BaseDisplay::getRect() const {
  return {m_position.x, m_position.y, static_cast<float>(engine::Screen::width()), static_cast<float>(lineHeight())};
}

engine::GuiStyle BaseDisplay::getStyle() const { return {engine::TextAnchor::UpperLeft, lineHeight(), m_color}; }

void BaseDisplay::drawLabel(engine::Rect& rect, std::string_view text, const engine::GuiStyle& style) {
  engine::ImmediateGui::label(rect, text, style);
  // Label rectangles count from the top of the screen down: a larger top is lower.
  rect.y += 15.0f;
  rect.height -= 15.0f;
}
