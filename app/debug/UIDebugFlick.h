#pragma once

#include "engine/base/Delegate.h"
#include "engine/objects/MonoBehaviour.h"
#include "engine/ui/EventSystem.h"

namespace GameDebug {

// A quick vertical swipe on the object: released within m_dragThresholdTime seconds of real
// time and more than m_dragThresholdDistance screen pixels away from the press, it fires
// flickUpEvent when the release is higher than the press and flickDownEvent when it is
// lower (an equal height fires nothing).
class UIDebugFlick : public engine::MonoBehaviour, public engine::PointerDownHandler, public engine::PointerUpHandler {
 public:
  float m_dragThresholdTime = 0.35f;
  float m_dragThresholdDistance = 150.0f;
  float m_dragStartTime = 0.0f;
  engine::Multicast<void()> flickUpEvent;
  engine::Multicast<void()> flickDownEvent;

  void onPointerDown(const engine::PointerEventData& eventData) override;
  void onPointerUp(const engine::PointerEventData& eventData) override;
};

}  // namespace GameDebug
