/*
 * Converts the safe area from pixels to anchor fractions of the screen.
 */
#include "framework/ui/ScreenFit/SafeAreaApplyer.h"

#include "engine/ui/Screen.h"

void SafeAreaApplyer::awake() { m_rectTransform = getComponent<engine::RectTransform>(); }

void SafeAreaApplyer::apply() {
  float width = static_cast<float>(engine::Screen::width());
  float height = static_cast<float>(engine::Screen::height());
  if (!m_rectTransform || width == 0.0f || height == 0.0f) return;
  engine::Rect area = engine::Screen::safeArea();
  // Starting from the current anchors leaves an axis that was not chosen unchanged.
  engine::Vector2 anchorMin = m_rectTransform->anchorMin();
  engine::Vector2 anchorMax = m_rectTransform->anchorMax();
  if (m_isWidth) {
    // On a screen 1000 wide, an area at x 50 with width 900 gives anchors 0.05 and 0.95.
    anchorMin.x = area.x / width;
    anchorMax.x = (area.x + area.width) / width;
  }
  if (m_isHeight) {
    anchorMin.y = area.y / height;
    anchorMax.y = (area.y + area.height) / height;
  }
  m_rectTransform->setAnchorMin(anchorMin);
  m_rectTransform->setAnchorMax(anchorMax);
}
