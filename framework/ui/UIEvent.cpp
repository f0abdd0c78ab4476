/*
 * Holds one run's sender and end callback, and steps the states only between run and end; null
 * arguments give a run with neither.
 */
#include "framework/ui/UIEvent.h"

namespace Tamlib::UIEvent {

void UIEvent::run(const EventArgsPtr& args) {
  m_isRunning = true;
  m_sender = args ? args->sender() : nullptr;
  m_endCallback = args ? args->endCallback() : nullptr;
}

void UIEvent::update() {
  if (m_isRunning) m_state.update();
}

void UIEvent::addStateCase(int type, StateFunctionCase stateFunctionCase) {
  m_state.addCase(type, std::move(stateFunctionCase));
}

void UIEvent::setStateCase(int type, StateArgs args) { m_state.setCase(type, std::move(args)); }

void UIEvent::end() {
  // Cleared before the callback, so that a run started inside it stays running.
  m_isRunning = false;
  // The callback may run this event again; call a copy.
  if (std::function<void()> callback = m_endCallback) callback();
}

}  // namespace Tamlib::UIEvent
