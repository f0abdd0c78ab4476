#pragma once

#include "engine/objects/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/Loading/UILoading.h"

// A plain black fade over the screen: in over a quarter second, out after a short
// real-time pause. Its tweens run on real time. The game starts none.
class UILoadingFade : public Tamlib::Loading::UILoading {
 public:
  static constexpr float FadeSeconds = 0.25f;
  static constexpr float HideWaitSeconds = 0.1f;

  // The editor's reference.
  void setBlackPanel(engine::CanvasGroup* panel) { m_blackPanel = panel; }

  bool isShowDone() const { return m_isShowDone; }
  bool isHideDone() const { return m_isHideDone; }

 protected:
  // The black panel from 0 to 1 over FadeSeconds.
  engine::Routine coShow() override;
  // A HideWaitSeconds pause, then the black panel from 1 to 0 over FadeSeconds.
  engine::Routine coHide() override;

 private:
  engine::Ref<engine::CanvasGroup> m_blackPanel;
  bool m_isShowDone = false;
  bool m_isHideDone = false;
};
