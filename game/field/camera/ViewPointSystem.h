#pragma once

#include "framework/core/singletons/DisposableBehaviour.h"

// The view points of the look-around mode. So far only what the harbour root and the
// view-point markers call.
class ViewPointSystem : public Tamlib::DisposableBehaviour {
 public:
  void initialize();
  // Flies the camera to the view point of that id.
  void view(int id);
};
