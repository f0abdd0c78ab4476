#pragma once

#include "framework/ui/UILayoutGroupItemCreateData.h"

// The arguments of the dock's fish list: the dock whose storage it lists.
class UIFishStorageLayoutGroupCreateData : public Tamlib::UILayoutGroupCreateData {
 public:
  int dockId = 0;
};
