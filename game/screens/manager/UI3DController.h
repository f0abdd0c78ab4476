#pragma once

#include "engine/objects/MonoBehaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

// The anchor of the 3D part of the interface: the box-opening window places the manager box
// model under boxDummy.
class UI3DController : public engine::MonoBehaviour {
 public:
  engine::Transform* boxDummy() const { return m_boxDummy.get(); }
  // Set by the UI scene.
  void setBoxDummy(engine::Transform* boxDummy) { m_boxDummy = boxDummy; }

 private:
  engine::Ref<engine::Transform> m_boxDummy;
};
