/*
 * Lays out UI children in two steps for each axis: the calculate step stores the group's preferred
 * size, the set step moves the children. The public methods pick the axis, and calculateAxis and
 * setAxis of the stacking and grid groups do the work. Setters store a value and mark the layout
 * dirty, so several changes in one frame cost a single layoutNow in late update. Corners are
 * measured downwards from the top-left, and placeAt turns them into anchored positions.
 */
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

// Inactive children and those already due for destruction are skipped, so they take up no slot and
// no gap.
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

void LayoutGroup::placeAt(RectTransform& child, int axis, float corner) {
  const Vector2 size = child.rect().size();
  const Vector2 pivot = child.pivot();
  Vector2 position = child.anchoredPosition();
  child.setAnchorMin({0.0f, 1.0f});
  child.setAnchorMax({0.0f, 1.0f});
  if (axis == 0) {
    position.x = corner + size.x * pivot.x;
  } else {
    // Anchored y runs upwards from the top edge, hence the minus sign. With corner 10, height 40
    // and pivot 0.5 the result is -(10 + 20) = -30, which puts the child's top edge at -10.
    position.y = -(corner + size.y * (1.0f - pivot.y));
  }
  child.setAnchoredPosition(position);
}

void HorizontalOrVerticalLayoutGroup::calculateAxis(int axis) {
  float size = 0.0f;
  std::vector<RectTransform*> children = layoutChildren();
  for (std::size_t i = 0; i < children.size(); ++i) {
    float childSize = component(children[i]->rect().size(), axis);
    if (axis == stackAxis()) {
      // Spacing counts only between children: widths 50, 30 and 20 with spacing 10 make 120.
      // Across the stack the largest child decides.
      size += childSize + (i > 0 ? spacing() : 0.0f);
    } else {
      size = std::max(size, childSize);
    }
  }
  setPreferred(axis, size + paddingAlong(axis));
}

void HorizontalOrVerticalLayoutGroup::setAxis(int axis) {
  const float start = static_cast<float>(axis == 0 ? padding().left : padding().top);
  float offset = 0.0f;
  for (RectTransform* child : layoutChildren()) {
    placeAt(*child, axis, start + (axis == stackAxis() ? offset : 0.0f));
    if (axis == stackAxis()) offset += component(child->rect().size(), axis) + spacing();
  }
}

void GridLayoutGroup::setCellSize(Vector2 size) {
  m_cellSize = size;
  markLayoutForRebuild();
}

void GridLayoutGroup::setCellSpacing(Vector2 spacing) {
  m_cellSpacing = spacing;
  markLayoutForRebuild();
}

void GridLayoutGroup::setConstraint(Constraint constraint, int count) {
  m_constraint = constraint;
  // At least 1, because columnCount divides by it.
  m_constraintCount = std::max(1, count);
  markLayoutForRebuild();
}

int GridLayoutGroup::columnCount() const {
  const int children = static_cast<int>(layoutChildren().size());
  switch (m_constraint) {
    case Constraint::FixedColumnCount: return m_constraintCount;
    // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns. The minimum of 1 covers an
    // empty group, since callers divide by the result.
    case Constraint::FixedRowCount: return std::max(1, (children + m_constraintCount - 1) / m_constraintCount);
    case Constraint::Flexible: break;
  }
  const auto* rect = dynamic_cast<const RectTransform*>(transform());
  const float width = (rect ? rect->rect().width : 0.0f) - paddingAlong(0);
  const float step = m_cellSize.x + m_cellSpacing.x;
  // The last column has no gap after it, so one gap is added to the width: 320 with cells of 100
  // and gaps of 10 gives 330 / 110 = 3.
  return step > 0.0f ? std::max(1, static_cast<int>((width + m_cellSpacing.x) / step)) : 1;
}

void GridLayoutGroup::calculateAxis(int axis) {
  const int children = static_cast<int>(layoutChildren().size());
  const int columns = columnCount();
  const int cells = axis == 0 ? std::min(columns, children) : (children + columns - 1) / columns;
  const float cell = component(m_cellSize, axis);
  const float gap = component(m_cellSpacing, axis);
  setPreferred(axis, paddingAlong(axis) + (cells > 0 ? cells * cell + (cells - 1) * gap : 0.0f));
}

void GridLayoutGroup::setAxis(int axis) {
  const float start = static_cast<float>(axis == 0 ? padding().left : padding().top);
  const int columns = columnCount();
  int index = 0;
  for (RectTransform* child : layoutChildren()) {
    child->setAnchorMin({0.0f, 1.0f});
    child->setAnchorMax({0.0f, 1.0f});
    // Must come before placeAt, which reads the child's size to find its pivot.
    child->setSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                     component(m_cellSize, axis));
    // Fills row by row: with 3 columns, index 4 lands in column 1 of row 1.
    const int cell = axis == 0 ? index % columns : index / columns;
    placeAt(*child, axis, start + static_cast<float>(cell) * (component(m_cellSize, axis) + component(m_cellSpacing, axis)));
    ++index;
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
  // The stored count starts at -1 and the flag at true, so the first late update runs a layout.
  if (m_dirty || m_laidOutChildren != transform()->childCount()) layoutNow();
}

}  // namespace engine
