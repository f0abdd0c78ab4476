#pragma once

#include "framework/core/events/EventManager.h"

namespace Tamlib::Events {

// Raises an argument object in one call at the end of an Allocate/Config chain.
class EventManagerEx {
 public:
  static void Invoke(BaseEventArgs& args) { EventManager::Invoke(args); }
};

}  // namespace Tamlib::Events
