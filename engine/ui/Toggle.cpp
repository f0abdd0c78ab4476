/*
 * Holds an on/off state that code or a click can change.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

void Toggle::setIsOn(bool on) {
  if (m_isOn == on) return;
  m_isOn = on;
  // m_isOn is already updated, so listeners read the new state. Calling a copy lets them edit
  // onValueChanged() meanwhile.
  Multicast<void(bool)> listeners = m_onValueChanged;
  listeners(on);
}

bool Toggle::isInteractable() const {
  return m_interactable && isActiveAndEnabled() && CanvasGroup::allowsInteraction(*gameObject());
}

void Toggle::onPointerClick(const PointerEventData& eventData) {
  if (eventData.button == 0 && isInteractable()) setIsOn(!m_isOn);
}

}  // namespace engine
