#pragma once

#include <string_view>

#include "engine/motion/Animator.h"
#include "engine/objects/MonoBehaviour.h"
#include "engine/objects/Ref.h"
#include "game/screens/shop/ManagerBoxAnimEvent.h"

// The root of a manager box model: its animator (trigger and state "Open") and the receiver
// of its open animation's event.
class ManagerBox : public engine::MonoBehaviour {
 public:
  // The box models, one per Resource row of a ManagerBox row.
  static constexpr std::string_view ModelFolder = "Prefabs/ManagerBox";
  // The open clip's length and the time of its opening frame.
  static constexpr float OpenSeconds = 1.0f;
  static constexpr float OpenEventSeconds = 0.5f;
  // Registers the models of the three boxes.
  static void registerTemplates();
  static void buildTemplate(engine::GameObject& root);

  engine::Animator* animator() const { return m_animator.get(); }
  ManagerBoxAnimEvent* managerBoxAnimEvent() const { return m_managerBoxAnimEvent.get(); }
  // Set by the template.
  void setParts(engine::Animator* animator, ManagerBoxAnimEvent* animEvent) {
    m_animator = animator;
    m_managerBoxAnimEvent = animEvent;
  }

 private:
  engine::Ref<engine::Animator> m_animator;
  engine::Ref<ManagerBoxAnimEvent> m_managerBoxAnimEvent;
};
