/*
 * Derives a UI rectangle from its parent's rectangle, its anchors, size delta and pivot, and
 * converts between local and anchored positions. Sizes are worked out on demand by walking up the
 * UI parents, so a change here can move the reference points of everything below. Setters that
 * alter the rectangle therefore go through changeRect, while plain moves write just the local
 * position.
 */
#include "engine/ui/RectTransform.h"

#include <utility>
#include <vector>

namespace engine {

namespace {

Vector2 lerp(Vector2 a, Vector2 b, Vector2 t) {
  return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

Vector2 scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

float& component(Vector2& v, RectTransform::Axis axis) {
  return axis == RectTransform::Axis::Horizontal ? v.x : v.y;
}

// Every UI descendant reached through UI parents, with its anchored position.
void collectAnchored(const Transform& parent, std::vector<std::pair<RectTransform*, Vector2>>& out) {
  for (Transform* child : parent.children()) {
    // The walk stops at a child without a rectangle: what lies below it is placed in an empty one
    // and does not depend on this change.
    if (auto* rect = dynamic_cast<RectTransform*>(child)) {
      out.emplace_back(rect, rect->anchoredPosition());
      collectAnchored(*rect, out);
    }
  }
}

}  // namespace

template <class Change>
void RectTransform::changeRect(Change&& change) {
  SceneChanges::layoutChanged();
  std::vector<std::pair<RectTransform*, Vector2>> descendants;
  // Anchored positions are derived from the rectangles, so they have to be read before the change
  // and written back after it. Writing them back gives this object and its descendants new local
  // positions.
  collectAnchored(*this, descendants);
  Vector2 anchored = anchoredPosition();
  change();
  setAnchoredPosition(anchored);
  for (auto& [rect, position] : descendants) rect->setAnchoredPosition(position);
}

Rect RectTransform::parentRect() const {
  if (auto* parentRect = dynamic_cast<const RectTransform*>(parent())) return parentRect->rect();
  return {};
}

Rect RectTransform::rect() const {
  // The anchors contribute a share of the parent and the size delta is added: a parent 400 wide,
  // anchors 0 to 1 and a delta of -20 give 380. With anchors on one point the delta is the size
  // itself.
  Vector2 size = scale(parentRect().size(), m_anchorMax - m_anchorMin) + m_sizeDelta;
  return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::anchorReferencePoint() const {
  Rect parent = parentRect();
  // The pivot picks the point between the anchors, in the parent's local space. For a parent 400
  // wide with pivot 0.5, anchors 0.25 to 0.75 and a child pivot of 0 give -200 + 100 = -100.
  return parent.position() + scale(parent.size(), lerp(m_anchorMin, m_anchorMax, m_pivot));
}

Vector2 RectTransform::anchoredPosition() const {
  return localPosition().xy() - anchorReferencePoint();
}

void RectTransform::setAnchoredPosition(Vector2 position) {
  Vector2 local = anchorReferencePoint() + position;
  setLocalPosition({local.x, local.y, localPosition().z});
}

Vector3 RectTransform::anchoredPosition3D() const {
  Vector2 anchored = anchoredPosition();
  return {anchored.x, anchored.y, localPosition().z};
}

void RectTransform::setAnchoredPosition3D(Vector3 position) {
  Vector2 local = anchorReferencePoint() + position.xy();
  setLocalPosition({local.x, local.y, position.z});
}

void RectTransform::setAnchorMin(Vector2 anchor) {
  changeRect([&] { m_anchorMin = anchor; });
}

void RectTransform::setAnchorMax(Vector2 anchor) {
  changeRect([&] { m_anchorMax = anchor; });
}

void RectTransform::setPivot(Vector2 pivot) {
  changeRect([&] { m_pivot = pivot; });
}

void RectTransform::setSizeDelta(Vector2 size) {
  changeRect([&] { m_sizeDelta = size; });
}

Vector2 RectTransform::offsetMin() const {
  return anchoredPosition() - scale(m_sizeDelta, m_pivot);
}

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + scale(m_sizeDelta, Vector2::one() - m_pivot);
}

// Moves the lower-left corner and leaves the upper-right in place. With delta 100, pivot 0.5 and
// anchored 0, going from -50 to -30 makes the delta 80 and the anchored position 10, so the other
// corner stays at 50.
void RectTransform::setOffsetMin(Vector2 offset) {
  Vector2 change = offset - offsetMin();
  Vector2 anchored = anchoredPosition() + scale(change, Vector2::one() - m_pivot);
  changeRect([&] { m_sizeDelta -= change; });
  // Needed after changeRect, which has just restored the old anchored position.
  setAnchoredPosition(anchored);
}

void RectTransform::setOffsetMax(Vector2 offset) {
  Vector2 change = offset - offsetMax();
  Vector2 anchored = anchoredPosition() + scale(change, m_pivot);
  changeRect([&] { m_sizeDelta += change; });
  setAnchoredPosition(anchored);
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
  Vector2 delta = m_sizeDelta;
  Vector2 parentSize = parentRect().size();
  Vector2 anchorSpan = m_anchorMax - m_anchorMin;
  // Takes off what the anchors already give: size 300 in a parent of 400 with a span of 0.5 needs
  // a delta of 100.
  component(delta, axis) = size - component(parentSize, axis) * component(anchorSpan, axis);
  setSizeDelta(delta);
}

void RectTransform::setInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const Axis axis = (edge == Edge::Top || edge == Edge::Bottom) ? Axis::Vertical : Axis::Horizontal;
  const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  const float anchor = fromEnd ? 1.0f : 0.0f;

  Vector2 anchorMin = m_anchorMin, anchorMax = m_anchorMax, delta = m_sizeDelta;
  component(anchorMin, axis) = anchor;
  component(anchorMax, axis) = anchor;
  component(delta, axis) = size;
  changeRect([&] {
    m_anchorMin = anchorMin;
    m_anchorMax = anchorMax;
    m_sizeDelta = delta;
  });
  Vector2 anchored = anchoredPosition();
  float pivot = axis == Axis::Horizontal ? m_pivot.x : m_pivot.y;
  // From the top or right edge the way inwards is negative: inset 10, size 40 and pivot 0.5 give
  // -30 there, but 30 from the left or bottom.
  component(anchored, axis) = fromEnd ? -inset - size * (1.0f - pivot) : inset + size * pivot;
  setAnchoredPosition(anchored);
}

std::array<Vector3, 4> RectTransform::getLocalCorners() const {
  Rect r = rect();
  return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f),
          Vector3(r.xMax(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::getWorldCorners() const {
  std::array<Vector3, 4> corners = getLocalCorners();
  for (Vector3& corner : corners) corner = transformPoint(corner);
  return corners;
}

}  // namespace engine
