#pragma once

#include <functional>
#include <utility>

#include "engine/base/Vector3.h"
#include "engine/objects/Ref.h"
#include "framework/core/state/UpdateLerpVector3.h"
#include "framework/ui/UIEvent.h"

class UIScaleEventArgs : public Tamlib::UIEvent::UIBaseEventArgs {
 public:
  UIScaleEventArgs(engine::GameObject* sender, engine::GameObject* eventObject, engine::Vector3 firstLocalScale,
                   engine::Vector3 zoomLocalScale, float duration, std::function<void()> endCallback)
      : UIBaseEventArgs(sender, std::move(endCallback)),
        eventObject(eventObject),
        firstLocalScale(firstLocalScale),
        zoomLocalScale(zoomLocalScale),
        duration(duration) {}

  engine::Ref<engine::GameObject> eventObject;
  engine::Vector3 firstLocalScale;
  engine::Vector3 zoomLocalScale;
  float duration;
};

// Scales an object's local scale from the first to the zoom scale over the duration, on
// scaled time. An object that is missing or goes away ends the event.
class UIScaleEvent : public Tamlib::UIEvent::UIEvent {
 public:
  void initState() override;
  void run(const Tamlib::UIEvent::EventArgsPtr& args) override;

 private:
  enum eState { Zoom = 0 };

  void beginZoom(const Tamlib::StateArgs& args);
  void updateZoom();

  engine::Ref<engine::GameObject> m_eventObject;
  engine::Vector3 m_firstLocalScale = engine::Vector3::zero();
  engine::Vector3 m_zoomLocalScale = engine::Vector3::zero();
  float m_eventTime = 0.0f;
  Tamlib::UpdateLerpVector3 m_updater;
};
