#pragma once

#include "engine/objects/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/Loading/UILoading.h"

// The scene-switch screen: a black panel and a loading panel that fade in together over
// half a second, cover the steps (a scene switch), and fade out together after a short
// real-time pause. Its tweens run on real time.
class UILoadingScene : public Tamlib::Loading::UILoading {
 public:
  static constexpr float FadeSeconds = 0.5f;
  static constexpr float BlackShownAlpha = 1.0f;
  static constexpr float HideWaitSeconds = 0.05f;

  // The editor's references.
  void setBlackPanel(engine::CanvasGroup* panel) { m_blackPanel = panel; }
  void setLoadingPanel(engine::CanvasGroup* panel) { m_loadingPanel = panel; }

  bool isShowDone() const { return m_isShowDone; }
  bool isHideDone() const { return m_isHideDone; }

 protected:
  // Both panels from 0: the loading panel to 1 and the black panel to BlackShownAlpha over
  // FadeSeconds; done with the black panel's fade.
  engine::Routine coShow() override;
  // Both panels at 1, a HideWaitSeconds pause, then both to 0 over FadeSeconds; done with
  // the black panel's fade.
  engine::Routine coHide() override;

 private:
  engine::Ref<engine::CanvasGroup> m_blackPanel;
  engine::Ref<engine::CanvasGroup> m_loadingPanel;
  bool m_isShowDone = false;
  bool m_isHideDone = false;
};
