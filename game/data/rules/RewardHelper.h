#pragma once

#include <functional>
#include <memory>

#include "game/data/rules/RewardResult.h"
#include "game/data/rules/RewardResults.h"

class GoodsRow;

// Grants Reward rows, RewardPackage rows and shop goods into the save records, and reports
// what was granted. Gold and hearts go to the current field's play data, gems and no-ads to
// the user record, manager cards to the manager record.
class RewardHelper {
 public:
  using GoodsCallback = std::function<void(RewardResults)>;

  // Grants the row's maxCount (minCount plays no part): a GachaRewardResult with the cards
  // for manager boxes and managers, a plain result otherwise. A missing row grants nothing
  // and answers a plain result.
  static std::shared_ptr<const RewardResult> applyReward(int rewardId);
  // applyReward for each reward of the package, in list order; Success.
  static RewardResults applyRewardPackage(int rewardPackageId);

  // Grants goods by their pay type and answers through the callback (none: the outcome is
  // dropped): Ads after a watched ad, Gem and Heart when the balance covers the price (the
  // price is not taken here), pay type 3 at once after counting the purchase in the goods
  // record. An ad not watched, a balance short of the price, a missing row and a pay type not
  // known answer Fail with nothing granted. The answer may come before this returns.
  static void applyGoods(int goodsId, GoodsCallback callback);
  static void applyGoods(const GoodsRow& goods, GoodsCallback callback);
};
