#pragma once

#include <vector>

#include "framework/data/Table.h"
#include "framework/data/TableRow.h"

// The dock of a field.
class DockRow : public Tamlib::TableRow {
 public:
  int startFishingSpotId() const { return m_startFishingSpotId; }
  int startDeliveryId() const { return m_startDeliveryId; }
  int startStallId() const { return m_startStallId; }
  int slotDefaultCount() const { return m_slotDefaultCount; }
  const std::vector<int>& fishIds() const { return m_fishIds; }

  template <class Visitor>
  void describe(Visitor& v) {
    Tamlib::TableRow::describe(v);
    v("startFishingSpotId", m_startFishingSpotId);
    v("startDeliveryId", m_startDeliveryId);
    v("startStallId", m_startStallId);
    v("slotDefaultCount", m_slotDefaultCount);
    v("fishIds", m_fishIds);
  }

 private:
  int m_startFishingSpotId = 0;  // the first FishingSpot offered while none is built
  int m_startDeliveryId = 0;     // the Delivery built together with the first stall
  int m_startStallId = 0;        // the first Stall offered while none is built
  int m_slotDefaultCount = 0;    // not read
  std::vector<int> m_fishIds;    // the Fish rows whose stock the dock keeps
};

class DockTable : public Tamlib::Table<DockRow> {};
