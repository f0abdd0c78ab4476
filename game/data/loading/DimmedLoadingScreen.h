#pragma once

#include "engine/objects/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/Loading/UILoading.h"

// A loading screen of two panels over the game: a black panel that dims to its shown alpha
// and a loading panel that fades in with it, both over the same time; the hide sets both to
// full, waits HideWaitSeconds and fades both out. Its tweens run on real time.
class DimmedLoadingScreen : public Tamlib::Loading::UILoading {
 public:
  static constexpr float HideWaitSeconds = 0.05f;

  // The editor's references.
  void setBlackPanel(engine::CanvasGroup* panel) { m_blackPanel = panel; }
  void setLoadingPanel(engine::CanvasGroup* panel) { m_loadingPanel = panel; }

  bool isShowDone() const { return m_isShowDone; }
  bool isHideDone() const { return m_isHideDone; }

 protected:
  DimmedLoadingScreen(float fadeSeconds, float blackShownAlpha)
      : m_fadeSeconds(fadeSeconds), m_blackShownAlpha(blackShownAlpha) {}

  // Both panels from 0: the loading panel to 1 and the black panel to its shown alpha;
  // done with the black panel's fade.
  engine::Routine coShow() override;
  // Both panels at 1, a HideWaitSeconds pause, then both to 0; done with the black panel's
  // fade.
  engine::Routine coHide() override;

 private:
  const float m_fadeSeconds;
  const float m_blackShownAlpha;
  engine::Ref<engine::CanvasGroup> m_blackPanel;
  engine::Ref<engine::CanvasGroup> m_loadingPanel;
  bool m_isShowDone = false;
  bool m_isHideDone = false;
};
