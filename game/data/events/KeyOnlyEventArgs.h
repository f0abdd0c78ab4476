#pragma once

#include "framework/core/events/BaseEventArgs.h"

// Base of the argument classes that carry no payload: Config takes the key alone.
template <class Self, class Key>
class KeyOnlyEventArgs : public Tamlib::Events::BaseEventArgs {
 public:
  Self& Config(Key type) {
    m_eventType = type;
    return static_cast<Self&>(*this);
  }
};
