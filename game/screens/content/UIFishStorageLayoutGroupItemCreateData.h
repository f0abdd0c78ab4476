#pragma once

#include "framework/ui/UILayoutGroupItemCreateData.h"

// One fish kind of a dock's storage.
class UIFishStorageLayoutGroupItemCreateData : public Tamlib::UILayoutGroupItemCreateData {
 public:
  int dockId = 0;
  int fishId = 0;
};
