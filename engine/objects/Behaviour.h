#pragma once

#include "engine/objects/Component.h"

namespace engine {

// A component that can be switched on and off.
class Behaviour : public Component {
 public:
  bool enabled() const { return m_enabled; }
  void setEnabled(bool enabled);
  // Enabled and on a game object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

 protected:
  Behaviour() = default;

 private:
  friend class World;
  bool m_enabled = true;
};

}  // namespace engine
