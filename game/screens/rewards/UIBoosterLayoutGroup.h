#pragma once

#include <memory>

#include "game/screens/rewards/UIBoosterLayoutGroupItemCreateData.h"
#include "game/screens/widgets/UIGameLayoutGroup.h"

// The boosters of the field being played, by ascending sortOrder (equal values in no fixed
// order); boosters of other fields are not listed.
class UIBoosterLayoutGroup : public UIGameLayoutGroup {
 public:
  struct SortData {
    int sortOrder = 0;
    std::shared_ptr<UIBoosterLayoutGroupItemCreateData> data;
  };

  void initialize(Tamlib::UILayoutGroupCreateData* createData) override;
};
