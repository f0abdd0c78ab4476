#pragma once

#include "engine/base/Vector2.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace engine {

class RectTransform;

// A viewport over a larger content rectangle. The normalised position runs from 0 to 1
// over the part of the content that does not fit: (0, 0) shows the bottom-left of the
// content, (0, 1) its top. Without a viewport the scroll rect's own rectangle is the view.
class ScrollRect : public MonoBehaviour {
 public:
  RectTransform* content() const { return m_content.get(); }
  void setContent(RectTransform* content) { m_content = content; }
  RectTransform* viewport() const { return m_viewport.get(); }
  void setViewport(RectTransform* viewport) { m_viewport = viewport; }
  bool horizontal() const { return m_horizontal; }
  void setHorizontal(bool value) { m_horizontal = value; }
  bool vertical() const { return m_vertical; }
  void setVertical(bool value) { m_vertical = value; }
  Vector2 velocity() const { return m_velocity; }
  void stopMovement() { m_velocity = Vector2::zero(); }

  Vector2 normalizedPosition() const;
  // Moves the content on the axes the scroll rect scrolls; clamped to 0..1.
  void setNormalizedPosition(Vector2 position);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void setHorizontalNormalizedPosition(float value);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void setVerticalNormalizedPosition(float value);

 private:
  RectTransform* viewRect() const;

  Ref<RectTransform> m_content;
  Ref<RectTransform> m_viewport;
  bool m_horizontal = true;
  bool m_vertical = true;
  Vector2 m_velocity;
};

}  // namespace engine
