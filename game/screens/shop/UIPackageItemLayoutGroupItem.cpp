/*
 * Fills one reward cell from its Reward row. The template hands over the picture and the labels,
 * initialize takes the reward id from the create data, and refresh looks up the row and picks
 * sprite, count and name by reward type. The cell keeps the id and not the row, so a tap on the
 * manager cell looks the row up again.
 */
#include "game/screens/shop/UIPackageItemLayoutGroupItem.h"

#include "engine/audio/AudioMiddleware.h"
#include "framework/core/maths/BigIntHelper.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/services/GameResourceManager.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/ManagerBoxTable.h"
#include "game/data/tables/ManagerTable.h"
#include "game/data/tables/RewardTable.h"
#include "game/data/text/StringHelper.h"
#include "game/data/text/eString.h"
#include "game/screens/manager/WindowHelper.h"
#include "game/screens/managers/UIManagerInfoWindowCreateData.h"
#include "game/screens/shop/UIPackageCardItem.h"
#include "game/screens/shop/UIPackageItemLayoutGroupItemCreateData.h"

void UIPackageItemLayoutGroupItem::setItemLayout(UIPackageItem* packageItem, engine::Text* name, engine::Text* count) {
  m_packageItem = packageItem;
  m_textName = name;
  m_textCount = count;
}

void UIPackageItemLayoutGroupItem::initialize(Tamlib::UILayoutGroupItemCreateData* data) {
  UIGameLayoutGroupItem::initialize(data);
  // Create data of another type leaves the id as it was, which is 0 in a new cell; refresh runs in
  // either case.
  if (const auto* reward = dynamic_cast<const UIPackageItemLayoutGroupItemCreateData*>(data)) m_rewardId = reward->rewardId;
  refresh();
}

void UIPackageItemLayoutGroupItem::refresh() {
  GameTableManager* tables = GameTableManager::instance();
  const auto* reward = tables->getRow<RewardRow>(eTable::Reward, m_rewardId);
  // Without a row the cell keeps the picture and texts it already has.
  if (!reward) return;
  engine::Image* icon = m_packageItem ? m_packageItem->imgIcon() : nullptr;
  std::string_view sprite;
  // The form for boxes, managers and no-ads, so a count of 3 reads "x3"; the three currencies
  // replace it below.
  std::string count = StringHelper::get(eString::UpperX, reward->maxCount());
  std::string name;
  // Stays true when a box or manager row is missing, so the name label is then emptied.
  bool named = true;
  switch (reward->rewardType()) {
    case eReward::Gold:
      sprite = eSprite::Gold;
      count = BigIntHelper::valueToUnit(BigInteger(reward->maxCount()));
      name = StringHelper::get(eString::Gold);
      break;
    case eReward::Heart:
      sprite = eSprite::HeartBig;
      count = BigIntHelper::valueToUnit(BigInteger(reward->maxCount()));
      name = StringHelper::get(eString::Heart);
      break;
    case eReward::Gem:
      sprite = eSprite::GemBig;
      count = std::to_string(reward->maxCount());
      name = StringHelper::get(eString::Gem);
      break;
    case eReward::ManagerBox:
      if (const auto* box = tables->getRow<ManagerBoxRow>(eTable::ManagerBox, reward->managerboxId())) {
        sprite = box->iconName();
        name = StringHelper::get(box->nameId());
      }
      break;
    case eReward::Manager:
      if (const auto* manager = tables->getRow<ManagerRow>(eTable::Manager, reward->managerLinkId())) {
        name = StringHelper::get(manager->nameId());
        // With a plain picture the cast gives null and just the name is set. The sprite stays
        // empty for a manager, so the code after the switch leaves the icon alone.
        if (auto* card = dynamic_cast<UIPackageCardItem*>(m_packageItem.get())) card->setManager(manager->id());
      }
      break;
    default:  // no-ads keeps the picture and the name of its template
      named = false;
      break;
  }
  // An empty sprite means "keep the picture": for a manager, for no-ads and for a box whose row is
  // missing.
  if (icon && !sprite.empty()) icon->setSprite(GameResourceManager::instance()->getSprite(std::string(sprite)));
  if (m_textCount) m_textCount->setText(count);
  if (named && m_textName) m_textName->setText(name);
}

void UIPackageItemLayoutGroupItem::openInfoWindow() {
  const auto* reward = GameTableManager::instance()->getRow<RewardRow>(eTable::Reward, m_rewardId);
  // A missing row or another reward type opens nothing, but the sound below still plays.
  if (reward && reward->rewardType() == eReward::Manager) {
    UIManagerInfoWindowCreateData data;
    data.managerId = reward->managerLinkId();
    data.hideUpgradeButton = true;
    WindowHelper::openManagerInfoWindow(data);
  }
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
}
