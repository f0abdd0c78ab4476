#pragma once

#include "engine/base/Vector2.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class RectTransform;

// A viewport over a larger content rectangle. The normalised position runs from 0 to 1
// over the part of the content that does not fit: (0, 0) shows the bottom-left of the
// content, (0, 1) its top. Without a viewport the scroll rect's own rectangle is the view.
// A drag that starts on it (on one of its graphics or its content's) moves the content with
// the pointer on the axes it scrolls, so the point that went down stays under the finger,
// held so that the content always covers the view (no elastic edges, no inertia: the
// content stops where the finger lifts). A wheel notch moves it scrollSensitivity units,
// up showing what is above; a scroll rect that only scrolls sideways turns the wheel into
// sideways steps. An axis whose content fits the view does not move. A content size fitter
// on the content is brought up to date first, so a list that just grew scrolls to its end.
class ScrollRect : public MonoBehaviour,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
 public:
  RectTransform* content() const { return m_content.get(); }
  void setContent(RectTransform* content) { m_content = content; }
  RectTransform* viewport() const { return m_viewport.get(); }
  void setViewport(RectTransform* viewport) { m_viewport = viewport; }
  bool horizontal() const { return m_horizontal; }
  void setHorizontal(bool value) { m_horizontal = value; }
  bool vertical() const { return m_vertical; }
  void setVertical(bool value) { m_vertical = value; }
  // Content units a wheel notch moves; 120 by default.
  float scrollSensitivity() const { return m_scrollSensitivity; }
  void setScrollSensitivity(float units) { m_scrollSensitivity = units; }
  bool isDragging() const { return m_dragging; }
  Vector2 velocity() const { return m_velocity; }
  void stopMovement() { m_velocity = Vector2::zero(); }

  Vector2 normalizedPosition() const;
  // Moves the content on the axes the scroll rect scrolls; clamped to 0..1.
  void setNormalizedPosition(Vector2 position);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void setHorizontalNormalizedPosition(float value);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void setVerticalNormalizedPosition(float value);

  void onBeginDrag(const PointerEventData& eventData) override;
  void onDrag(const PointerEventData& eventData) override;
  void onEndDrag(const PointerEventData& eventData) override;
  void onScroll(const PointerEventData& eventData, float notches) override;

 private:
  RectTransform* viewRect() const;
  void fitContent() const;
  // Moves the content by `shift` (in the view's space) on the axes that scroll and whose
  // content is larger than the view, from `from` (a world position), then holds it inside.
  void moveContent(Vector3 from, Vector3 shift);

  Ref<RectTransform> m_content;
  Ref<RectTransform> m_viewport;
  bool m_horizontal = true;
  bool m_vertical = true;
  float m_scrollSensitivity = 120.0f;
  bool m_dragging = false;
  Vector3 m_dragPlaneStart;    // where the press went down, on the view's plane
  Vector3 m_contentStart;      // the content's world position when the drag began
  Vector2 m_velocity;
};

}  // namespace engine
