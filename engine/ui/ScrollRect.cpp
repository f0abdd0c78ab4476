/*
 * Scrolls by moving the content's world position while the view stays put. Measurements are made
 * in the view's local space, where boundsIn gives the content's box, and shifts are turned back
 * into world space before they are applied. Drags and wheel steps both end in moveContent, which
 * applies the shift and then uses the normalised position to pull the content back into range.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/base/Mathf.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The rectangle of `rect` in the local space of `view`.
Rect boundsIn(const RectTransform& view, const RectTransform& rect) {
  // Going through world corners works however deep the content is nested; if it is turned relative
  // to the view, the result is the upright box around it.
  std::array<Vector3, 4> corners = rect.getWorldCorners();
  Vector3 first = view.inverseTransformPoint(corners[0]);
  float xMin = first.x, yMin = first.y, xMax = first.x, yMax = first.y;
  for (const Vector3& corner : corners) {
    Vector3 local = view.inverseTransformPoint(corner);
    xMin = std::min(xMin, local.x);
    yMin = std::min(yMin, local.y);
    xMax = std::max(xMax, local.x);
    yMax = std::max(yMax, local.y);
  }
  return Rect::minMaxRect(xMin, yMin, xMax, yMax);
}

}  // namespace

// Null when no viewport is set and the object's own transform is not a RectTransform; callers
// check for that.
RectTransform* ScrollRect::viewRect() const {
  if (m_viewport) return m_viewport.get();
  return dynamic_cast<RectTransform*>(transform());
}

Vector2 ScrollRect::normalizedPosition() const {
  RectTransform* view = viewRect();
  if (!view || !m_content) return Vector2::zero();
  const Rect viewBounds = view->rect();
  const Rect content = boundsIn(*view, *m_content);
  const float hiddenX = content.width - viewBounds.width;
  const float hiddenY = content.height - viewBounds.height;
  return {hiddenX > 0.0f ? (viewBounds.xMin() - content.xMin()) / hiddenX : 0.0f,
          hiddenY > 0.0f ? (viewBounds.yMin() - content.yMin()) / hiddenY : 0.0f};
}

void ScrollRect::setNormalizedPosition(Vector2 position) {
  RectTransform* view = viewRect();
  if (!view || !m_content) return;
  const Rect viewBounds = view->rect();
  const Rect content = boundsIn(*view, *m_content);
  Vector3 shift;
  if (m_horizontal && content.width > viewBounds.width) {
    shift.x = viewBounds.xMin() - Mathf::clamp01(position.x) * (content.width - viewBounds.width) - content.xMin();
  }
  if (m_vertical && content.height > viewBounds.height) {
    shift.y = viewBounds.yMin() - Mathf::clamp01(position.y) * (content.height - viewBounds.height) - content.yMin();
  }
  m_content->setPosition(m_content->position() + view->transformVector(shift));
  stopMovement();
}

void ScrollRect::setHorizontalNormalizedPosition(float value) {
  setNormalizedPosition({value, normalizedPosition().y});
}

void ScrollRect::setVerticalNormalizedPosition(float value) {
  setNormalizedPosition({normalizedPosition().x, value});
}

void ScrollRect::fitContent() const {
  if (!m_content) return;
  if (auto* fitter = m_content->gameObject()->getComponent<ContentSizeFitter>()) fitter->fit();
}

void ScrollRect::moveContent(Vector3 from, Vector3 shift) {
  RectTransform* view = viewRect();
  if (!view || !m_content) return;
  const Rect viewBounds = view->rect();
  const Rect content = boundsIn(*view, *m_content);
  if (!m_horizontal || content.width <= viewBounds.width) shift.x = 0.0f;
  if (!m_vertical || content.height <= viewBounds.height) shift.y = 0.0f;
  shift.z = 0.0f;
  m_content->setPosition(from + view->transformVector(shift));
  // Clamped back onto the content's range on the axes it moved along.
  const Vector2 at = normalizedPosition();
  // Overshoot is undone here: 50 units past the top in a hidden range of 300 reads as about 1.17
  // and is set back to 1.
  setNormalizedPosition({Mathf::clamp01(at.x), Mathf::clamp01(at.y)});
}

void ScrollRect::onBeginDrag(const PointerEventData& eventData) {
  RectTransform* view = viewRect();
  if (!view || !m_content || eventData.button != 0) return;
  fitContent();
  m_dragging = true;
  m_dragPlaneStart = EventSystem::screenToPlane(*view, eventData.pressPosition);
  // Read after fitContent, which may change the content's rectangle.
  m_contentStart = m_content->position();
}

void ScrollRect::onDrag(const PointerEventData& eventData) {
  RectTransform* view = viewRect();
  if (!m_dragging || !view || !m_content) return;
  // Measured from the press, not from the last event, so clamping adds no drift: a pointer that
  // went past the end has to come back as far before the content moves again.
  const Vector3 moved = EventSystem::screenToPlane(*view, eventData.position) - m_dragPlaneStart;
  // The view's position maps to its local origin, so adding the movement to it yields the movement
  // as a local vector.
  Vector3 local = view->inverseTransformPoint(view->position() + moved);
  moveContent(m_contentStart, local);
}

void ScrollRect::onEndDrag(const PointerEventData&) { m_dragging = false; }

void ScrollRect::onScroll(const PointerEventData&, float notches) {
  if (!m_content) return;
  fitContent();
  // Up shows what is above: the content moves down (or, sideways only, to the right).
  const float step = notches * m_scrollSensitivity;
  // The vertical axis wins when both are on. One notch up at sensitivity 120 shifts the content by
  // -120 in y.
  const Vector3 shift = m_vertical ? Vector3(0.0f, -step, 0.0f) : Vector3(step, 0.0f, 0.0f);
  moveContent(m_content->position(), shift);
}

}  // namespace engine
