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
  // The axis along which children follow one another: 0 horizontal, 1 vertical.
  virtual int stackAxis() const = 0;
  std::vector<RectTransform*> layoutChildren() const;

 private:
  void calculateAxis(int axis);
  void setAxis(int axis);

  RectOffset m_padding;
  float m_spacing = 0.0f;
  Vector2 m_preferred;
  bool m_dirty = true;
  int m_laidOutChildren = -1;
};

class HorizontalLayoutGroup : public LayoutGroup {
 protected:
  int stackAxis() const override { return 0; }
};

class VerticalLayoutGroup : public LayoutGroup {
 protected:
  int stackAxis() const override { return 1; }
};

}  // namespace engine
