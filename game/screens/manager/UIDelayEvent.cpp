/*
 * Sums frame times in a single Delay state, which run enters after resetting the sum.
 */
#include "game/screens/manager/UIDelayEvent.h"

#include "engine/runtime/Time.h"

void UIDelayEvent::initState() {
  Tamlib::StateFunctionCase stateCase;
  stateCase.setUpdate({this, &UIDelayEvent::updateDelay});
  addStateCase(Delay, std::move(stateCase));
}

void UIDelayEvent::run(const Tamlib::UIEvent::EventArgsPtr& args) {
  UIEvent::run(args);
  const auto* delay = dynamic_cast<const UIDelayEventArgs*>(args.get());
  if (!delay) {  // arguments of another event: nothing to run
    end();
    return;
  }
  m_elapsedTime = 0.0f;
  m_eventTime = delay->duration;
  setStateCase(Delay);
}

void UIDelayEvent::updateDelay() {
  m_elapsedTime += engine::Time::deltaTime();
  // With a duration of 0.5 and steps of 0.2, it ends in the third update, at 0.6; a duration of 0
  // ends in the first.
  if (m_eventTime <= m_elapsedTime) end();
}
