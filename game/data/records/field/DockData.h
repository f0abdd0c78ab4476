#pragma once

#include "engine/base/BigInteger.h"
#include "engine/base/OrderedMap.h"
#include "game/data/records/DatabaseData.h"

class RecordRepair;

// The fish stored at one dock, by Fish row id. Only the fish kinds of the Dock row are kept.
class DockData : public DatabaseData {
 public:
  const engine::OrderedMap<int, BigInteger>& fishAmounts() const { return m_fishAmounts; }

  // Adds every fish kind of the Dock row at 0, unless present.
  void initialize(int dockId);
  using DatabaseData::initialize;

  void clearFishAmounts();
  BigInteger getTotalAmount() const;
  // A fish kind the dock does not keep has 0 and cannot be changed (logged).
  BigInteger getAmount(int fishId) const;
  void increaseAmount(int fishId, const BigInteger& value);
  // Never below 0.
  void decreaseAmount(int fishId, const BigInteger& value);
  bool canDecreaseAmount(int fishId, const BigInteger& value) const;
  // Stored negative amounts become 0; fish kinds without a Fish row are logged.
  void repairStoredValues(const RecordRepair& repair);

  template <class Visitor>
  void describe(Visitor& v) {
    DatabaseData::describe(v);
    v("fishAmounts", m_fishAmounts);
  }

 private:
  BigInteger* keptAmount(int fishId);

  engine::OrderedMap<int, BigInteger> m_fishAmounts;
};
