#pragma once

#include <vector>

#include "game/data/rules/GachaData.h"
#include "game/data/rules/RewardResult.h"

// A granted manager box or manager card reward: the cards in draw order.
class GachaRewardResult : public RewardResult {
 public:
  explicit GachaRewardResult(int rewardId) : RewardResult(rewardId, eRewardResultData::Gacha) {}

  std::vector<GachaData> gachaDatas;
};
