/*
 * Scales and fades one circle panel for show and hide, each coroutine waiting on a flag that the
 * scale tween sets, as it is the last to end.
 */
#include "game/data/loading/UILoadingCircleFade.h"

#include "game/data/loading/LoadingTweens.h"

engine::Routine UILoadingCircleFade::coShow() {
  // Reset first, because without a circle `whenDone` sets the flag at once.
  m_isShowDone = false;
  LoadingTweens::setAlpha(m_cvCirclePanel.get(), 0.0f);
  // Ends at 0.25 s, halfway through the 0.5 s scale.
  LoadingTweens::fade(m_cvCirclePanel.get(), 1.0f, FadeSeconds);
  engine::RectTransform* circle = m_rectCirclePanel.get();
  if (circle) circle->setLocalScale({OpenScale, OpenScale, 1.0f});
  engine::Ref<UILoadingCircleFade> self(this);
  LoadingTweens::whenDone(LoadingTweens::scale(circle, {1.0f, 1.0f, 1.0f}, ScaleSeconds, engine::Ease::OutQuad),
                          [self] {
                            if (self) self->m_isShowDone = true;
                          });
  while (!m_isShowDone) co_await engine::nextFrame();
}

engine::Routine UILoadingCircleFade::coHide() {
  m_isHideDone = false;
  co_await engine::waitRealSeconds(HideWaitSeconds);
  LoadingTweens::setAlpha(m_cvCirclePanel.get(), 1.0f);
  // The delay of 0.25 s plus the fade of 0.25 s ends together with the 0.5 s scale, so the circle
  // stays opaque for the first half of its growth.
  LoadingTweens::fade(m_cvCirclePanel.get(), 0.0f, FadeSeconds).setDelay(HideFadeDelaySeconds);
  engine::RectTransform* circle = m_rectCirclePanel.get();
  if (circle) circle->setLocalScale({1.0f, 1.0f, 1.0f});
  engine::Ref<UILoadingCircleFade> self(this);
  LoadingTweens::whenDone(
      LoadingTweens::scale(circle, {OpenScale, OpenScale, OpenScale}, ScaleSeconds, engine::Ease::InQuad), [self] {
        if (self) self->m_isHideDone = true;
      });
  while (!m_isHideDone) co_await engine::nextFrame();
}
