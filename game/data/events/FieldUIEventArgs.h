#pragma once

#include "framework/core/events/BaseEventArgs.h"
#include "game/data/events/EventKeys.h"
#include "game/data/events/KeyOnlyEventArgs.h"

// Dock or stall amounts changed (eFieldUIEvent DockAmount, StallAmount).
class RefreshFieldAmountEventArgs
    : public KeyOnlyEventArgs<RefreshFieldAmountEventArgs, eFieldUIEvent> {};

// A decoration's hearts were collected (eFieldUIEvent DecoHeart).
class UpdateFieldHeartEventArgs : public Tamlib::Events::BaseEventArgs {
 public:
  UpdateFieldHeartEventArgs& Config(eFieldUIEvent type, int decoId) {
    m_eventType = type;
    m_decoId = decoId;
    return *this;
  }
  int decoId() const { return m_decoId; }

 private:
  int m_decoId = 0;
};
