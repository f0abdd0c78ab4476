/*
 * Keeps two objects at the sides of a label's text, placing them again when the label's vertices
 * become dirty and when the component is enabled.
 */
#include "game/screens/widgets/UITextSideAttacher.h"

#include <algorithm>

void UITextSideAttacher::setLayout(engine::RectTransform* left, engine::RectTransform* right, float spacing) {
  m_left = left;
  m_right = right;
  m_spacing = spacing;
}

void UITextSideAttacher::awake() {
  m_text = getComponent<engine::Text>();
  if (engine::Text* label = m_text.get()) label->registerDirtyVerticesCallback({this, &UITextSideAttacher::run});
}

void UITextSideAttacher::onEnable() { run(); }

void UITextSideAttacher::onDestroy() {
  if (engine::Text* label = m_text.get()) label->unregisterDirtyVerticesCallback({this, &UITextSideAttacher::run});
}

void UITextSideAttacher::run() {
  engine::Text* label = m_text.get();
  if (!label) return;
  engine::RectTransform* rect = label->rectTransform();
  float width = label->preferredWidth();
  // Text wider than its box counts only as wide as the box, so the side objects stay by its edges.
  if (rect) width = std::min(width, rect->rect().width);
  // Only a changed width moves the sides.
  if (width == m_prevPreferrdWidth) return;
  // With x 10, width 100 and spacing 5, the left object goes to -45 and the right one to 65; their
  // heights are kept.
  const float x = rect ? rect->anchoredPosition().x : 0.0f;
  if (engine::RectTransform* left = m_left.get()) {
    left->setAnchoredPosition({x - (width * 0.5f + m_spacing), left->anchoredPosition().y});
  }
  if (engine::RectTransform* right = m_right.get()) {
    right->setAnchoredPosition({x + width * 0.5f + m_spacing, right->anchoredPosition().y});
  }
  m_prevPreferrdWidth = width;
}
