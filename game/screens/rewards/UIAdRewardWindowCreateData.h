#pragma once

#include "engine/base/BigInteger.h"
#include "game/data/kinds/eAdsSystem.h"
#include "game/data/kinds/eReward.h"
#include "game/screens/manager/UIGameWindowCreateData.h"

// The arguments of the ad reward window: the placement whose ad pays, what it pays and how
// much.
class UIAdRewardWindowCreateData : public UIGameWindowCreateData {
 public:
  eAdsSystem adsType = eAdsSystem::None;
  eReward rewardType = eReward::Gold;
  BigInteger reward = 0;
};
