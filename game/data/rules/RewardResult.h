#pragma once

#include "game/data/kinds/eRewardResultData.h"

// One granted Reward row. Manager rewards come as a GachaRewardResult with the cards.
class RewardResult {
 public:
  RewardResult() = default;
  RewardResult(int rewardId, eRewardResultData dataType) : rewardId(rewardId), dataType(dataType) {}
  virtual ~RewardResult() = default;

  int rewardId = 0;
  eRewardResultData dataType = eRewardResultData::None;
};
