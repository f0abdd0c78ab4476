#pragma once

#include <string>

#include "game/data/tables/eConfig.h"

// The Config table's tuning values by id. A missing table or row gives "", 0 or 0.0 and is
// logged once.
class ConfigHelper {
 public:
  ConfigHelper() = delete;

  static std::string getConfigStringValue(eConfig id);
  static int getConfigIntValue(eConfig id);
  static float getConfigFloatValue(eConfig id);
};
