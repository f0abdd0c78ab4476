#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "game/data/services/GameBasePool.h"


// The pooled cart of a courier: where the courier cat stands, and the fish box shown while
// the cart is loaded.
class CartModel : public GameBasePool {
 public:
  engine::Transform* standDummy() const { return m_standDummy.get(); }
  engine::GameObject* objFishBox() const { return m_objFishBox.get(); }

  // The editor's values.
  void setStandDummy(engine::Transform* dummy) { m_standDummy = dummy; }
  void setObjFishBox(engine::GameObject* box) { m_objFishBox = box; }

 private:
  engine::Ref<engine::Transform> m_standDummy;
  engine::Ref<engine::GameObject> m_objFishBox;
};
