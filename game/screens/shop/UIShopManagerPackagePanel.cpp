/*
 * Extends the package panel's setup by walking the package's reward ids and handing the manager
 * rewards to the two cards, which must be set before initialize.
 */
#include "game/screens/shop/UIShopManagerPackagePanel.h"

#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/GoodsTable.h"
#include "game/data/tables/RewardPackageTable.h"
#include "game/data/tables/RewardTable.h"

void UIShopManagerPackagePanel::initialize() {
  UIShopPackagePanel::initialize();
  const GoodsRow* row = goods();
  if (!row) return;
  GameTableManager* tables = GameTableManager::instance();
  const auto* package = tables->getRow<RewardPackageRow>(eTable::RewardPackage, row->rewardPackageId());
  if (!package) return;
  UIPackageCardItem* cards[] = {m_cardItem_1.get(), m_cardItem_2.get()};
  std::size_t next = 0;
  for (int rewardId : package->rewardIds()) {
    const auto* reward = tables->getRow<RewardRow>(eTable::Reward, rewardId);
    if (!reward || reward->rewardType() != eReward::Manager) continue;
    // Tested before indexing, so a further manager reward ends the loop instead of reading past
    // the array.
    if (next == std::size(cards)) break;
    // A missing card still uses up its slot, so the second manager stays on the second card.
    if (UIPackageCardItem* card = cards[next]) card->setManager(reward->managerLinkId());
    ++next;
  }
}
