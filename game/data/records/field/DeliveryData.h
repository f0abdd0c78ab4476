#pragma once

#include "game/data/records/DatabaseData.h"
#include "game/data/records/field/ManagerSlotData.h"

// One delivery line of the harbour; the record keys it by delivery id.
class DeliveryData : public DatabaseData {
 public:
  bool activated = false;
  int transportLevel = 1;
  int transportLevelId = 0;  // obsolete, kept in the stored form
  int moveLevelId = 0;
  int processLevelId = 0;
  ManagerSlotData slot;

  template <class Visitor>
  void describe(Visitor& v) {
    DatabaseData::describe(v);
    v("activated", activated);
    v("transportLevel", transportLevel);
    v("transportLevelId", transportLevelId);
    v("moveLevelId", moveLevelId);
    v("processLevelId", processLevelId);
    v("slot", slot);
  }
};
