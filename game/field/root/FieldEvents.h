#pragma once

#include <utility>

#include "framework/core/events/EventManager.h"
#include "framework/core/events/EventManagerEx.h"

// Raises an event of the bus from field code in one line: a pooled argument object of class
// Args, configured with the key and payload, dispatched at once.
//
//   FieldEvents::raise<UpdateFieldHeartEventArgs>(eFieldUIEvent::DecoHeart, decoId);
class FieldEvents {
 public:
  template <class Args, class... Payload>
  static void raise(Payload&&... payload) {
    Tamlib::Events::EventManagerEx::Invoke(
        Tamlib::Events::EventManager::Allocate<Args>()->Config(std::forward<Payload>(payload)...));
  }
};
