#pragma once

#include "framework/ui/UILayoutGroupItemCreateData.h"

// One booster of the profit boost list: its Booster row.
class UIBoosterLayoutGroupItemCreateData : public Tamlib::UILayoutGroupItemCreateData {
 public:
  int boosterId = 0;
};
