/*
 * Times a press, measures its travel on release and raises an up or down event for a movement that
 * is both quick and long enough.
 */
#include "app/debug/UIDebugFlick.h"

#include <cmath>

#include "engine/runtime/Time.h"

namespace GameDebug {

void UIDebugFlick::onPointerDown(const engine::PointerEventData& eventData) {
  (void)eventData;
  m_dragStartTime = engine::Time::realtimeSinceStartup();
}

void UIDebugFlick::onPointerUp(const engine::PointerEventData& eventData) {
  if (engine::Time::realtimeSinceStartup() - m_dragStartTime >= m_dragThresholdTime) return;
  float dx = eventData.position.x - eventData.pressPosition.x;
  float dy = eventData.position.y - eventData.pressPosition.y;
  // The distance covers both axes, so a mostly sideways swipe counts too: 150 across and 10 up is
  // about 150.3, above 150, and fires flickUpEvent.
  if (std::sqrt(dx * dx + dy * dy) <= m_dragThresholdDistance) return;
  // Screen points count from the bottom: a larger y is higher.
  if (dy > 0.0f) {
    flickUpEvent();
  } else if (dy < 0.0f) {
    flickDownEvent();
  }
}

}  // namespace GameDebug
