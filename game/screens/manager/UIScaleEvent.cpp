/*
 * Scales an object as a single state: run stores the arguments and enters Zoom, the begin step
 * sets the first scale and prepares the updater, and each update applies the next value until the
 * finish.
 */
#include "game/screens/manager/UIScaleEvent.h"

#include "engine/objects/GameObject.h"
#include "engine/runtime/Time.h"

void UIScaleEvent::initState() {
  Tamlib::StateFunctionCase stateCase;
  stateCase.setBegin({this, &UIScaleEvent::beginZoom}).setUpdate({this, &UIScaleEvent::updateZoom});
  addStateCase(Zoom, std::move(stateCase));
}

void UIScaleEvent::run(const Tamlib::UIEvent::EventArgsPtr& args) {
  UIEvent::run(args);
  const auto* scale = dynamic_cast<const UIScaleEventArgs*>(args.get());
  if (!scale) {  // arguments of another event: nothing to run
    end();
    return;
  }
  m_eventObject = scale->eventObject;
  m_eventTime = scale->duration;
  m_firstLocalScale = scale->firstLocalScale;
  m_zoomLocalScale = scale->zoomLocalScale;
  setStateCase(Zoom);
}

void UIScaleEvent::beginZoom(const Tamlib::StateArgs&) {
  // Ends before the updater is prepared, as there is nothing to scale.
  if (!m_eventObject) {
    end();
    return;
  }
  m_eventObject->transform()->setLocalScale(m_firstLocalScale);
  m_updater.initialize(m_firstLocalScale, m_zoomLocalScale, m_eventTime);
}

void UIScaleEvent::updateZoom() {
  engine::GameObject* object = m_eventObject.get();
  // Tested again in each update, because the object can be destroyed after the begin step.
  if (!object) {
    end();
    return;
  }
  bool done = false;
  m_updater.update(engine::Time::deltaTime(), [&](bool finished, engine::Vector3 value) {
    object->transform()->setLocalScale(value);
    done = finished;
  });
  // Left until the updater has returned, so the last scale is applied before the event ends.
  if (done) end();
}
