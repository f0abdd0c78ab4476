#pragma once

#include "engine/objects/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/Loading/UILoading.h"

// The wait screen over a platform answer (a purchase, a cloud save or load): the black
// panel dims to 0.7 and the loading panel fades in over a quarter second; it stays until
// the caller ends it. Its hide first sets the black panel to full black, then fades both
// out over a quarter second. Its tweens run on real time.
class UILoadingWait : public Tamlib::Loading::UILoading {
 public:
  static constexpr float FadeSeconds = 0.25f;
  static constexpr float BlackShownAlpha = 0.7f;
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
