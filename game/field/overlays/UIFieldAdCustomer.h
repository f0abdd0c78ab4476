#pragma once

#include "engine/base/BigInteger.h"
#include "engine/objects/Ref.h"
#include "engine/objects/GameObject.h"
#include "game/data/kinds/eReward.h"
#include "game/field/overlays/UIFieldObject.h"


// The reward bubble over the ad car: a gold or gem icon; a tap opens the ad reward window
// for that reward.
class UIFieldAdCustomer : public UIFieldObject {
 public:
  eReward type() const { return m_type; }
  const BigInteger& reward() const { return m_reward; }

  // The editor's values.
  void setIcons(engine::GameObject* gold, engine::GameObject* gem) {
    m_objGold = gold;
    m_objGem = gem;
  }

  // Gold shows the gold icon and hides the gem icon, Gem the reverse; another type leaves
  // the icons as they are.
  void initialize(eReward type, const BigInteger& reward, engine::Transform* target);
  void onClick();

 private:
  engine::Ref<engine::GameObject> m_objGold;
  engine::Ref<engine::GameObject> m_objGem;
  eReward m_type = eReward::Gold;
  BigInteger m_reward = 0;
};
