#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/MonoBehaviour.h"
#include "engine/objects/Ref.h"
#include "framework/core/Example/ExampleEventArgs.h"

namespace Tamlib::Events::Example {

// Every frame casts a ray from the main camera through the pointer and raises stylus
// events: Enter and Exit as the pointed object changes (button id -1), Press and Release
// for the first pointer button over the selection (button id 0).
class EventDispatch : public engine::MonoBehaviour {
 public:
  void update() override;

  engine::Ref<engine::GameObject> selected;
  int layerMask = 1;  // the first layer
  float maxDistance = 100.0f;

 private:
  void raise(StylusEvent type, engine::GameObject* target, int buttonId, const HitInfo& hit);
};

// Raises Press (button id -1) for its target on a double click of the first pointer button.
class EventDispatchInOnGUI : public engine::MonoBehaviour {
 public:
  static constexpr float DoubleClickSeconds = 0.3f;
  void update() override;

  engine::Ref<engine::GameObject> target;

 private:
  float m_lastClick = -1.0f;
};

// Logs the selected object's name of each Press.
class OnGUIEventReceive : public engine::MonoBehaviour {
 public:
  void awake() override;
  void onDestroy() override;

 private:
  void onPress(BaseEventArgs* args);
};

}  // namespace Tamlib::Events::Example
