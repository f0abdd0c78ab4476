/*
 * Drives the logo screen's bar and texts in two ways, by an outside caller with its own text or by
 * the screen's own step list, and fades the content out at the end.
 */
#include "game/data/loading/UILoadingLogo.h"

#include "engine/motion/Tween.h"
#include "engine/runtime/Application.h"
#include "game/data/loading/GameLoadingItemLogoAction.h"
#include "game/data/loading/GameLoadingItemLogoFunc.h"
#include "game/data/loading/LoadingTweens.h"

void UILoadingLogo::awake() {
  UILoading::awake();
  if (engine::Text* version = m_textVersion.get()) version->setText("ver " + engine::Application::version());
}

void UILoadingLogo::setProgress(const std::string& text, float progress) {
  if (engine::Text* process = m_textProcess.get()) process->setText(text);
  engine::Image* bar = m_imgProgress.get();
  if (!bar) return;
  // Without this, two tweens would write the same fill amount.
  engine::Tween::kill(bar);
  engine::Tween::fillAmount(bar, progress, BarSeconds);
}

void UILoadingLogo::setProgress(int index, float progress) {
  const auto& steps = loadingContainer()->items();
  // An index out of range leaves the text alone, but the bar is still set below.
  if (index >= 0 && index < static_cast<int>(steps.size())) {
    const Tamlib::Loading::LoadingItem* step = steps[static_cast<std::size_t>(index)].get();
    const std::string* name = nullptr;
    // The list holds base-class steps, and the two named kinds share no base with a name, so each
    // is tried; for other steps the old text stays.
    if (const auto* action = dynamic_cast<const GameLoadingItemLogoAction*>(step)) name = &action->processName();
    if (const auto* func = dynamic_cast<const GameLoadingItemLogoFunc*>(step)) name = &func->processName();
    if (name && m_textProcess) m_textProcess->setText(*name);
  }
  if (engine::Image* bar = m_imgProgress.get()) bar->setFillAmount(progress);
}

engine::Routine UILoadingLogo::coHide() {
  m_isHideDone = false;
  // As long as `BarSeconds`, so at normal game speed a bar tween already under way can finish
  // before the fade.
  co_await engine::waitRealSeconds(HideWaitSeconds);
  LoadingTweens::setAlpha(m_cvContent.get(), 1.0f);
  engine::Ref<UILoadingLogo> self(this);
  LoadingTweens::whenDone(LoadingTweens::fade(m_cvContent.get(), 0.0f, HideFadeSeconds), [self] {
    if (self) self->m_isHideDone = true;
  });
  while (!m_isHideDone) co_await engine::nextFrame();
}
