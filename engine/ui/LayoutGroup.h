#pragma once

#include <vector>

#include "engine/base/Vector2.h"
#include "engine/objects/GameObject.h"

namespace engine {

class RectTransform;

struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

// Arranges the active UI children of its object, in sibling order, from the top-left
// corner inside the padding. Each child keeps its own size; the group's own preferred
// size (children, spacing and padding) is what calculateLayoutInput computes. Layout runs
// when asked, and in late update after the set of children changed or a rebuild was marked.
class LayoutGroup : public MonoBehaviour {
 public:
  RectOffset padding() const { return m_padding; }
  void setPadding(RectOffset padding);
  float spacing() const { return m_spacing; }
  void setSpacing(float spacing);

  void calculateLayoutInputHorizontal();
  void calculateLayoutInputVertical();
  void setLayoutHorizontal();
  void setLayoutVertical();
  // Both inputs, then both axes.
  void layoutNow();
  void markLayoutForRebuild() { m_dirty = true; }

  // From the last calculateLayoutInput of each axis.
  float preferredWidth() const { return m_preferred.x; }
  float preferredHeight() const { return m_preferred.y; }

  void awake() override;
  void lateUpdate() override;

 protected:
  // The active UI children, in sibling order.
  std::vector<RectTransform*> layoutChildren() const;
  // Axis 0 is horizontal, 1 vertical.
  virtual void calculateAxis(int axis) = 0;
  virtual void setAxis(int axis) = 0;
  void setPreferred(int axis, float size) { (axis == 0 ? m_preferred.x : m_preferred.y) = size; }
  float paddingAlong(int axis) const {
    return axis == 0 ? static_cast<float>(m_padding.left + m_padding.right)
                     : static_cast<float>(m_padding.top + m_padding.bottom);
  }
  // Places the child's top-left corner at `corner` from the group's top-left (y down).
  static void placeAt(RectTransform& child, int axis, float corner);

 private:
  RectOffset m_padding;
  float m_spacing = 0.0f;
  Vector2 m_preferred;
  bool m_dirty = true;
  int m_laidOutChildren = -1;
};

// Children one after another along one axis, each keeping its size.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 protected:
  // The axis along which children follow one another: 0 horizontal, 1 vertical.
  virtual int stackAxis() const = 0;
  void calculateAxis(int axis) override;
  void setAxis(int axis) override;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 protected:
  int stackAxis() const override { return 0; }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 protected:
  int stackAxis() const override { return 1; }
};

// Children in cells of one size, row by row from the top-left. The column count is fixed,
// or the row count is (columns follow from the child count), or as many columns fit the
// group's width (flexible). Children are sized to the cell.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize() const { return m_cellSize; }
  void setCellSize(Vector2 size);
  Vector2 cellSpacing() const { return m_cellSpacing; }
  void setCellSpacing(Vector2 spacing);
  Constraint constraint() const { return m_constraint; }
  void setConstraint(Constraint constraint, int count = 2);
  // The columns the current children fill.
  int columnCount() const;

 protected:
  void calculateAxis(int axis) override;
  void setAxis(int axis) override;

 private:
  Vector2 m_cellSize{100.0f, 100.0f};
  Vector2 m_cellSpacing;
  Constraint m_constraint = Constraint::Flexible;
  int m_constraintCount = 2;
};

}  // namespace engine
