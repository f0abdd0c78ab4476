#pragma once

#include "framework/ui/UILayoutGroupItemCreateData.h"

// One reward of a package list: its Reward row.
class UIPackageItemLayoutGroupItemCreateData : public Tamlib::UILayoutGroupItemCreateData {
 public:
  int rewardId = 0;
};
