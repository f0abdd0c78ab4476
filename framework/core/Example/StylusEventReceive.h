#pragma once

#include "engine/objects/MonoBehaviour.h"
#include "framework/core/Example/ExampleEventArgs.h"

namespace Tamlib::Events::Example {

// Shows the event bus's add and remove rules on the stylus events: colours and logs the
// selected object on Enter, Exit, Press and Release, and removes listeners on the keys
// R (Enter by listener alone), Q (the extra Exit), D (every Press) and A (all).
class StylusEventReceive : public engine::MonoBehaviour {
 public:
  void awake() override;
  void update() override;
  void onDestroy() override;

 private:
  void onPointEnter(BaseEventArgs* args);
  void onPointExit(BaseEventArgs* args);
  void onPointPress(BaseEventArgs* args);
  void onPointRelease(BaseEventArgs* args);
  void onPointExitAddition(BaseEventArgs* args);
  void onPointPressAddition(BaseEventArgs* args);
  void neverAdded(BaseEventArgs* args);
};

}  // namespace Tamlib::Events::Example
