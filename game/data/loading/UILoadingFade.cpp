/*
 * Fades one black panel in or out, each coroutine waiting on a flag set by the tween's callback.
 */
#include "game/data/loading/UILoadingFade.h"

#include "game/data/loading/LoadingTweens.h"

engine::Routine UILoadingFade::coShow() {
  m_isShowDone = false;
  LoadingTweens::setAlpha(m_blackPanel.get(), 0.0f);
  engine::Ref<UILoadingFade> self(this);
  LoadingTweens::whenDone(LoadingTweens::fade(m_blackPanel.get(), 1.0f, FadeSeconds), [self] {
    if (self) self->m_isShowDone = true;
  });
  while (!m_isShowDone) co_await engine::nextFrame();
}

engine::Routine UILoadingFade::coHide() {
  m_isHideDone = false;
  // Real time, so a paused game does not hold it; with the fade, hiding takes about 0.35 s.
  co_await engine::waitRealSeconds(HideWaitSeconds);
  LoadingTweens::setAlpha(m_blackPanel.get(), 1.0f);
  // Held by the callback in place of a bare `this`, which could dangle.
  engine::Ref<UILoadingFade> self(this);
  LoadingTweens::whenDone(LoadingTweens::fade(m_blackPanel.get(), 0.0f, FadeSeconds), [self] {
    if (self) self->m_isHideDone = true;
  });
  while (!m_isHideDone) co_await engine::nextFrame();
}
