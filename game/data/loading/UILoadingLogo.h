#pragma once

#include <string>

#include "engine/objects/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/Loading/UILoading.h"

// The start-up logo screen: the logo with a progress bar, the name of the step under way
// and the app's version. Started with no steps of its own and allowHide false, it stays up
// while the start-up's step list drives the bar (setProgress with a text) until the
// harbour or the cut scene ends it; its hide waits one real second and then fades the
// content out over half a second.
class UILoadingLogo : public Tamlib::Loading::UILoading {
 public:
  static constexpr float BarSeconds = 1.0f;
  static constexpr float HideWaitSeconds = 1.0f;
  static constexpr float HideFadeSeconds = 0.5f;

  // The editor's references.
  void setContent(engine::CanvasGroup* content) { m_cvContent = content; }
  void setProgressImage(engine::Image* image) { m_imgProgress = image; }
  void setProcessText(engine::Text* text) { m_textProcess = text; }
  void setVersionText(engine::Text* text) { m_textVersion = text; }

  // The panel's start, then the version text: "ver " and the app version.
  void awake() override;

  // Shows `text` and tweens the bar from where it is to `progress` over BarSeconds of game
  // time, replacing a bar tween still running.
  void setProgress(const std::string& text, float progress);

  bool isHideDone() const { return m_isHideDone; }

 protected:
  // A step of the screen's own list ended: the step's process name, and the bar set to
  // `progress` at once.
  void setProgress(int index, float progress) override;
  engine::Routine coHide() override;

 private:
  engine::Ref<engine::CanvasGroup> m_cvContent;
  engine::Ref<engine::Image> m_imgProgress;
  engine::Ref<engine::Text> m_textProcess;
  engine::Ref<engine::Text> m_textVersion;
  bool m_isHideDone = false;
};
