#pragma once

#include "engine/base/BigInteger.h"
#include "framework/core/events/BaseEventArgs.h"
#include "game/data/events/EventKeys.h"

// A currency's counting text runs from `from` to `to` (eTextEvent Gold, Heart, Gem).
class UITextLerpEventArgs : public Tamlib::Events::BaseEventArgs {
 public:
  UITextLerpEventArgs& Config(eTextEvent type, engine::GameObject* sender, const BigInteger& from,
                              const BigInteger& to) {
    m_eventType = type;
    m_sender = sender;
    m_from = from;
    m_to = to;
    return *this;
  }
  const BigInteger& from() const { return m_from; }
  const BigInteger& to() const { return m_to; }

 private:
  BigInteger m_from;
  BigInteger m_to;
};
