/*
 * Sets an image's fill at once or moves it there frame by frame; both ways first end a running
 * move, so two moves never compete for the same fill.
 */
#include "framework/ui/Widget/UIGauge.h"

#include <algorithm>

#include "engine/runtime/Time.h"
#include "framework/core/state/CoroutineHelper.h"

namespace Tamlib {

void UIGauge::setFillAmount(float value, bool isAni, float aniV) {
  stopCoroutine();
  if (!m_image) return;
  if (!isAni) {
    m_image->setFillAmount(value);
    return;
  }
  CoroutineHelper::startCoroutine(this, m_coAni, coAni(value, aniV));
}

void UIGauge::stopCoroutine() { CoroutineHelper::stopCoroutine(this, m_coAni); }

engine::Routine UIGauge::coAni(float value, float aniV) {
  float current = m_image->fillAmount();
  if (current < value) {
    while (current < value) {
      // Clamping to value lets the loop end on it exactly: from 0.95 at speed 1 with a 0.1 second
      // frame, 1.05 becomes 1. aniV has to be above zero for the fill to arrive.
      current = std::min(current + aniV * engine::Time::deltaTime(), value);
      m_image->setFillAmount(current);
      co_await engine::nextFrame();
    }
  } else {
    while (current > value) {
      current = std::max(current - aniV * engine::Time::deltaTime(), value);
      m_image->setFillAmount(current);
      co_await engine::nextFrame();
    }
  }
}

}  // namespace Tamlib
