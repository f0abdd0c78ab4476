/*
 * Stretches the bar over its parent in awake, then insets one edge in onEnable, which needs the
 * rectangle that awake cached.
 */
#include "framework/ui/ScreenFit/UILetterBox.h"

void UILetterBox::awake() {
  m_cachedRectTransform = getComponent<engine::RectTransform>();
  if (!m_cachedRectTransform) return;
  m_cachedRectTransform->setAnchorMin({0.0f, 0.0f});
  m_cachedRectTransform->setAnchorMax({1.0f, 1.0f});
}

void UILetterBox::onEnable() {
  if (!m_cachedRectTransform || !m_rootCanvasRectTransform || m_top == m_bottom) return;
  // With a root canvas 1280 high, cut is 1100, leaving a 180 high bar in an equally tall parent.
  float cut = BarFactor * m_rootCanvasRectTransform->rect().height;
  if (m_bottom) {
    m_cachedRectTransform->setOffsetMin({0.0f, 0.0f});
    m_cachedRectTransform->setOffsetMax({0.0f, -cut});
  } else {
    m_cachedRectTransform->setOffsetMin({0.0f, cut});
    m_cachedRectTransform->setOffsetMax({0.0f, 0.0f});
  }
}
