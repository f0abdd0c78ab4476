/*
 * Keeps the state apart from its display: initialize and onClick set m_isEnable, while slide only
 * paints the value it is given. The layout has to be set before initialize, or the first paint
 * finds nothing to change.
 */
#include "game/screens/widgets/UISlideToggle.h"

#include <utility>

#include "engine/motion/Tween.h"

void UISlideToggle::setLayout(engine::Image* frame, engine::Color enableColor, engine::Color disableColor,
                              engine::RectTransform* circle, engine::RectTransform* enablePoint,
                              engine::RectTransform* disablePoint) {
  m_imgFrame = frame;
  m_frameEnableColor = enableColor;
  m_frameDisableColor = disableColor;
  m_rectCircle = circle;
  m_rectEnablePoint = enablePoint;
  m_rectDisablePoint = disablePoint;
}

void UISlideToggle::initialize(bool enabled, std::function<bool()> onSlide) {
  m_isEnable = enabled;
  m_onSlide = std::move(onSlide);
  slide(enabled, true);
}

void UISlideToggle::slide(bool enabled, bool immediately) {
  const engine::Color color = enabled ? m_frameEnableColor : m_frameDisableColor;
  engine::RectTransform* point = enabled ? m_rectEnablePoint.get() : m_rectDisablePoint.get();
  if (engine::Image* frame = m_imgFrame.get()) {
    // A slide still running would take the colour back.
    engine::Tween::kill(frame);
    if (immediately) {
      frame->setColor(color);
    } else {
      engine::Tween::color(frame, color, SlideSeconds);
    }
  }
  engine::RectTransform* circle = m_rectCircle.get();
  // The frame is already coloured by now, so a missing knob or place costs only the movement.
  if (!circle || !point) return;
  engine::Tween::kill(circle);
  if (immediately) {
    circle->setAnchoredPosition(point->anchoredPosition());
  } else {
    engine::Tween::anchorPos(circle, point->anchoredPosition(), SlideSeconds);
  }
}

void UISlideToggle::onClick() {
  // The callback has the last word. If the switch is on and the callback answers true again, the
  // state stays on and the knob slides to the place it already holds.
  if (m_onSlide) m_isEnable = m_onSlide();
  slide(m_isEnable, false);
}
