#pragma once

#include <string>

#include "engine/base/BigInteger.h"
#include "game/data/kinds/eQuestType.h"
#include "game/data/kinds/eReward.h"

// A quest of the linear quest line as the quest panel shows it.
class QuestData {
 public:
  eQuestType questType = eQuestType::FishingSpotBuyByType;
  int questTypeArg = 0;
  // The goal is reached and the reward may be claimed.
  bool canReward = false;
  eReward rewardType = eReward::Gold;
  BigInteger rewardValue;
  std::string title;
  std::string desc;
  // "(cur/goal)" in the String table's bracket form; empty for a quest type it cannot measure.
  std::string progress;
  // cur / goal, not clamped: above 1 past the goal.
  float progressRate = 0.0f;
};
