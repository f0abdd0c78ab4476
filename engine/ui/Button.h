#pragma once

#include "engine/base/Delegate.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace engine {

// A tappable control. A tap whose press and release both land on the button (on its own
// graphic or a child's) clicks it while it is interactable: its own switch, its canvas
// groups and its object's activity all allow it.
class Button : public MonoBehaviour, public PointerClickHandler {
 public:
  bool interactable() const { return m_interactable; }
  void setInteractable(bool value) { m_interactable = value; }
  // Interactable, enabled and active, and no canvas group above forbids interaction.
  bool isInteractable() const;

  Multicast<void()>& onClick() { return m_onClick; }
  // Runs the click listeners when interactable; returns whether it did.
  bool click();
  void onPointerClick(const PointerEventData& eventData) override;

 private:
  bool m_interactable = true;
  Multicast<void()> m_onClick;
};

}  // namespace engine
