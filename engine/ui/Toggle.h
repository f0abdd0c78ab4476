#pragma once

#include "engine/base/Delegate.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace engine {

// An on/off control. A click turns it over while it is interactable (as a button is).
class Toggle : public MonoBehaviour, public PointerClickHandler {
 public:
  bool isOn() const { return m_isOn; }
  // Tells the listeners when the state changes.
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on) { m_isOn = on; }
  bool interactable() const { return m_interactable; }
  void setInteractable(bool value) { m_interactable = value; }
  bool isInteractable() const;

  Multicast<void(bool)>& onValueChanged() { return m_onValueChanged; }
  void onPointerClick(const PointerEventData& eventData) override;

 private:
  bool m_isOn = false;
  bool m_interactable = true;
  Multicast<void(bool)> m_onValueChanged;
};

}  // namespace engine
