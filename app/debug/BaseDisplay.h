#pragma once

#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/objects/MonoBehaviour.h"
#include "engine/ui/ImmediateGui.h"

// The base of on-screen debug read-outs drawn as immediate-mode labels: a line as wide as
// the screen and 2 % of its height, in a font of the same height.
class BaseDisplay : public engine::MonoBehaviour {
 public:
  engine::Vector2 m_position{0.0f, 0.0f};
  engine::Color m_color = engine::Color::white();
  float m_padding = 20.0f;

  // At m_position: the screen's width, and the screen height x 2 / 100 (whole units) high.
  virtual engine::Rect getRect() const;
  // Anchored top left, font size the screen height x 2 / 100 (whole units), text m_color.
  virtual engine::GuiStyle getStyle() const;

 protected:
  // Draws the label in the rectangle, then moves the rectangle's top 15 units down (its
  // bottom stays), so the next label sits 15 units lower.
  void drawLabel(engine::Rect& rect, std::string_view text, const engine::GuiStyle& style);
};
