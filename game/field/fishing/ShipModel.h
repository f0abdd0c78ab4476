#pragma once

#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "game/data/services/GameBasePool.h"


// The pooled view of a ship: the places of its anglers on deck and the catch shown on it.
class ShipModel : public GameBasePool {
 public:
  const std::vector<engine::Ref<engine::Transform>>& anglerDummies() const { return m_anglerDummies; }
  engine::GameObject* objFish() const { return m_objFish.get(); }

  // The editor's values.
  void setAnglerDummies(std::vector<engine::Ref<engine::Transform>> dummies) { m_anglerDummies = std::move(dummies); }
  void setObjFish(engine::GameObject* fish) { m_objFish = fish; }

 private:
  std::vector<engine::Ref<engine::Transform>> m_anglerDummies;
  engine::Ref<engine::GameObject> m_objFish;
};
