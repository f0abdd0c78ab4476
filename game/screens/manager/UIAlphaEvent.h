#pragma once

#include <functional>
#include <utility>

#include "engine/objects/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/state/UpdateLerpValue.h"
#include "framework/ui/UIEvent.h"

class UIAlphaEventArgs : public Tamlib::UIEvent::UIBaseEventArgs {
 public:
  UIAlphaEventArgs(engine::GameObject* sender, engine::CanvasGroup* canvsGroup, float startAlpha, float endAlpha,
                   float duration, std::function<void()> endCallback)
      : UIBaseEventArgs(sender, std::move(endCallback)),
        canvsGroup(canvsGroup),
        startAlpha(startAlpha),
        endAlpha(endAlpha),
        duration(duration) {}

  engine::Ref<engine::CanvasGroup> canvsGroup;  // spelled as the windows' code spells it
  float startAlpha;
  float endAlpha;
  float duration;
};

// Fades an alpha group from the start to the end alpha over the duration, on scaled time, so
// it stands still while the game's time scale is 0. Without a group it ends at once.
class UIAlphaEvent : public Tamlib::UIEvent::UIEvent {
 public:
  void initState() override;
  void run(const Tamlib::UIEvent::EventArgsPtr& args) override;

 private:
  enum eState { ChangeAlpha = 0 };

  void beginChangeAlpha(const Tamlib::StateArgs& args);
  void updateChangeAlpha();

  engine::Ref<engine::CanvasGroup> m_canvasGroup;
  Tamlib::UpdateLerpValue m_updater;
  float m_initAlpha = 0.0f;
  float m_destAlpha = 0.0f;
  float m_eventTime = 0.0f;
};
