#pragma once

#include <array>

#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/objects/GameObject.h"

namespace engine {

// The transform of a UI object: a rectangle placed within its parent's rectangle by
// anchors (fractions of the parent rectangle), a size delta and a pivot.
//
// The local position stays the stored truth, as for any transform; the anchored position
// (the pivot's offset from the anchor reference point) is derived from it. When this
// rectangle changes, descendant UI objects keep their anchored positions, as the engine's
// layout does. A UI object whose parent has no rectangle is placed in an empty one.
class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal, Vertical };
  enum class Edge { Left, Right, Top, Bottom };

  RectTransform() = default;

  Vector2 anchorMin() const { return m_anchorMin; }
  void setAnchorMin(Vector2 anchor);
  Vector2 anchorMax() const { return m_anchorMax; }
  void setAnchorMax(Vector2 anchor);
  Vector2 pivot() const { return m_pivot; }
  void setPivot(Vector2 pivot);
  Vector2 sizeDelta() const { return m_sizeDelta; }
  void setSizeDelta(Vector2 size);

  Vector2 anchoredPosition() const;
  void setAnchoredPosition(Vector2 position);
  Vector3 anchoredPosition3D() const;
  void setAnchoredPosition3D(Vector3 position);

  // The lower-left and upper-right corners relative to their anchors.
  Vector2 offsetMin() const;
  void setOffsetMin(Vector2 offset);
  Vector2 offsetMax() const;
  void setOffsetMax(Vector2 offset);

  // The rectangle in this object's local space (the pivot at the origin).
  Rect rect() const;
  // The parent's rectangle, or an empty one without a UI parent.
  Rect parentRect() const;

  void setSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one edge of the parent and places the rectangle inset from it.
  void setInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Corners in the order bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> getLocalCorners() const;
  std::array<Vector3, 4> getWorldCorners() const;

 private:
  Vector2 anchorReferencePoint() const;
  // Applies a change of this rectangle while descendants keep their anchored positions.
  template <class Change>
  void changeRect(Change&& change);

  Vector2 m_anchorMin{0.5f, 0.5f};
  Vector2 m_anchorMax{0.5f, 0.5f};
  Vector2 m_pivot{0.5f, 0.5f};
  Vector2 m_sizeDelta{100.0f, 100.0f};
};

}  // namespace engine
