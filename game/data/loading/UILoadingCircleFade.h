#pragma once

#include "engine/objects/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/Loading/UILoading.h"

// An iris over the screen: a circle shrinks from far beyond the screen onto a point as it
// fades in, and grows out again as it fades away. Its tweens run on real time. The game
// starts none.
class UILoadingCircleFade : public Tamlib::Loading::UILoading {
 public:
  static constexpr float OpenScale = 3000.0f;
  static constexpr float FadeSeconds = 0.25f;
  static constexpr float ScaleSeconds = 0.5f;
  static constexpr float HideWaitSeconds = 0.6f;
  static constexpr float HideFadeDelaySeconds = 0.25f;

  // The editor's references.
  void setCirclePanel(engine::RectTransform* circle) { m_rectCirclePanel = circle; }
  void setCircleGroup(engine::CanvasGroup* group) { m_cvCirclePanel = group; }

  bool isShowDone() const { return m_isShowDone; }
  bool isHideDone() const { return m_isHideDone; }

 protected:
  // The circle fades from 0 to 1 over FadeSeconds while its scale goes from OpenScale on
  // both screen axes (1 in depth) to 1 over ScaleSeconds, easing out; done with the scale.
  engine::Routine coShow() override;
  // A HideWaitSeconds pause; the circle fades from 1 to 0 over FadeSeconds after
  // HideFadeDelaySeconds while its scale goes from 1 to OpenScale on all axes over
  // ScaleSeconds, easing in; done with the scale.
  engine::Routine coHide() override;

 private:
  engine::Ref<engine::RectTransform> m_rectCirclePanel;
  engine::Ref<engine::CanvasGroup> m_cvCirclePanel;
  bool m_isShowDone = false;
  bool m_isHideDone = false;
};
