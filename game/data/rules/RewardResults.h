#pragma once

#include <memory>
#include <vector>

#include "game/data/rules/RewardResult.h"
#include "game/data/kinds/eRewardResult.h"

// The outcome of a grant: whether it went through and what was granted, in grant order.
// Entries are shared so that the outcome can be handed on to windows as it is; a
// GachaRewardResult entry carries manager cards.
class RewardResults {
 public:
  eRewardResult result = eRewardResult::Success;
  std::vector<std::shared_ptr<const RewardResult>> resultDatas;
};
