#pragma once

#include <functional>
#include <utility>

#include "framework/ui/UIEvent.h"

class UIDelayEventArgs : public Tamlib::UIEvent::UIBaseEventArgs {
 public:
  UIDelayEventArgs(engine::GameObject* sender, float duration, std::function<void()> endCallback)
      : UIBaseEventArgs(sender, std::move(endCallback)), duration(duration) {}

  float duration;
};

// Waits out the duration on scaled time and ends in the first frame whose summed time steps
// reach it; it stands still while the game's time scale is 0.
class UIDelayEvent : public Tamlib::UIEvent::UIEvent {
 public:
  void initState() override;
  void run(const Tamlib::UIEvent::EventArgsPtr& args) override;

 private:
  enum eState { Delay = 0 };

  void updateDelay();

  float m_eventTime = 0.0f;
  float m_elapsedTime = 0.0f;
};
