/*
 * Binds the reward bubble to its target, picks the icon for the reward type and, on a tap, passes
 * the stored reward to the ad reward window.
 */
#include "game/field/overlays/UIFieldAdCustomer.h"

#include "engine/objects/GameObject.h"
#include "game/data/kinds/eAdsSystem.h"
#include "game/data/ports/FieldScreens.h"

void UIFieldAdCustomer::initialize(eReward type, const BigInteger& reward, engine::Transform* target) {
  UIFieldObject::initialize(target, FieldScreens::current().rootCanvas());
  // Type and reward are stored before the icon check, so a tap passes them on for other reward
  // types too.
  m_type = type;
  m_reward = reward;
  if (type != eReward::Gold && type != eReward::Gem) return;
  if (engine::GameObject* gold = m_objGold.get()) gold->setActive(type == eReward::Gold);
  if (engine::GameObject* gem = m_objGem.get()) gem->setActive(type == eReward::Gem);
}

void UIFieldAdCustomer::onClick() {
  FieldScreens::current().openAdRewardWindow(eAdsSystem::AdCustomerReward, m_reward, m_type);
}
