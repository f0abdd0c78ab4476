#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

float component(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

void LayoutGroup::awake() {
  if (!dynamic_cast<RectTransform*>(transform())) gameObject()->addComponent<RectTransform>();
}

void LayoutGroup::setPadding(RectOffset padding) {
  m_padding = padding;
  m_dirty = true;
}

void LayoutGroup::setSpacing(float spacing) {
  m_spacing = spacing;
  m_dirty = true;
}

std::vector<RectTransform*> LayoutGroup::layoutChildren() const {
  std::vector<RectTransform*> children;
  for (Transform* child : transform()->children()) {
    auto* rect = dynamic_cast<RectTransform*>(child);
    if (rect && child->gameObject()->activeSelf() && !child->gameObject()->isDestroyRequested()) {
      children.push_back(rect);
    }
  }
  return children;
}

void LayoutGroup::calculateAxis(int axis) {
  const float padding = axis == 0 ? static_cast<float>(m_padding.left + m_padding.right)
                                  : static_cast<float>(m_padding.top + m_padding.bottom);
  float size = 0.0f;
  std::vector<RectTransform*> children = layoutChildren();
  for (std::size_t i = 0; i < children.size(); ++i) {
    float childSize = component(children[i]->rect().size(), axis);
    if (axis == stackAxis()) {
      size += childSize + (i > 0 ? m_spacing : 0.0f);
    } else {
      size = std::max(size, childSize);
    }
  }
  (axis == 0 ? m_preferred.x : m_preferred.y) = size + padding;
}

void LayoutGroup::setAxis(int axis) {
  float offset = 0.0f;
  for (RectTransform* child : layoutChildren()) {
    const Vector2 size = child->rect().size();
    const Vector2 pivot = child->pivot();
    Vector2 position = child->anchoredPosition();
    child->setAnchorMin({0.0f, 1.0f});
    child->setAnchorMax({0.0f, 1.0f});
    const float along = axis == stackAxis() ? offset : 0.0f;
    if (axis == 0) {
      position.x = static_cast<float>(m_padding.left) + along + size.x * pivot.x;
    } else {
      position.y = -(static_cast<float>(m_padding.top) + along + size.y * (1.0f - pivot.y));
    }
    child->setAnchoredPosition(position);
    if (axis == stackAxis()) offset += component(size, axis) + m_spacing;
  }
}

void LayoutGroup::calculateLayoutInputHorizontal() { calculateAxis(0); }
void LayoutGroup::calculateLayoutInputVertical() { calculateAxis(1); }
void LayoutGroup::setLayoutHorizontal() { setAxis(0); }
void LayoutGroup::setLayoutVertical() { setAxis(1); }

void LayoutGroup::layoutNow() {
  calculateLayoutInputHorizontal();
  calculateLayoutInputVertical();
  setLayoutHorizontal();
  setLayoutVertical();
  m_dirty = false;
  m_laidOutChildren = transform()->childCount();
}

void LayoutGroup::lateUpdate() {
  if (m_dirty || m_laidOutChildren != transform()->childCount()) layoutNow();
}

}  // namespace engine
