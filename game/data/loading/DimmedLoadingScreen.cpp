/*
 * Runs the two-panel show and hide as coroutines that start tweens, then wait frame by frame until
 * the black panel's tween sets a done flag.
 */
#include "game/data/loading/DimmedLoadingScreen.h"

#include "game/data/loading/LoadingTweens.h"

engine::Routine DimmedLoadingScreen::coShow() {
  // Cleared before the tween starts: without a black panel `whenDone` sets it during the call, and
  // clearing it afterwards would make the loop wait forever.
  m_isShowDone = false;
  LoadingTweens::setAlpha(m_blackPanel.get(), 0.0f);
  LoadingTweens::setAlpha(m_loadingPanel.get(), 0.0f);
  LoadingTweens::fade(m_loadingPanel.get(), 1.0f, m_fadeSeconds);
  // The callback checks this reference in case the screen is gone.
  engine::Ref<DimmedLoadingScreen> self(this);
  LoadingTweens::whenDone(LoadingTweens::fade(m_blackPanel.get(), m_blackShownAlpha, m_fadeSeconds), [self] {
    if (self) self->m_isShowDone = true;
  });
  while (!m_isShowDone) co_await engine::nextFrame();
}

engine::Routine DimmedLoadingScreen::coHide() {
  m_isHideDone = false;
  LoadingTweens::setAlpha(m_blackPanel.get(), 1.0f);
  LoadingTweens::setAlpha(m_loadingPanel.get(), 1.0f);
  co_await engine::waitRealSeconds(HideWaitSeconds);
  LoadingTweens::fade(m_loadingPanel.get(), 0.0f, m_fadeSeconds);
  engine::Ref<DimmedLoadingScreen> self(this);
  LoadingTweens::whenDone(LoadingTweens::fade(m_blackPanel.get(), 0.0f, m_fadeSeconds), [self] {
    if (self) self->m_isHideDone = true;
  });
  while (!m_isHideDone) co_await engine::nextFrame();
}
