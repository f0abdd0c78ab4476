#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Button::isInteractable() const {
  return m_interactable && isActiveAndEnabled() && CanvasGroup::allowsInteraction(*gameObject());
}

bool Button::click() {
  if (!isInteractable()) return false;
  // The listeners may destroy the button; keep the list alive for the call.
  Multicast<void()> listeners = m_onClick;
  listeners();
  return true;
}

void Button::onPointerClick(const PointerEventData& eventData) {
  if (eventData.button == 0) click();
}

}  // namespace engine
