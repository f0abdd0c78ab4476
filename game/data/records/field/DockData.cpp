/*
 * Counts the fish at one dock, where the keys of m_fishAmounts decide which kinds it accepts.
 * Initialize sets up those keys from the Dock row, and the changing methods go through keptAmount,
 * which refuses other kinds. Reading an unknown kind gives 0 without a log entry.
 */
#include "game/data/records/field/DockData.h"

#include "engine/base/Log.h"
#include "game/data/tables/DockTable.h"
#include "game/data/records/RecordRepair.h"
#include "game/data/records/RecordTables.h"

void DockData::initialize(int dockId) {
  const DockRow* row = recordRow<DockRow>(eTable::Dock, dockId);
  if (!row) return;
  // A kind the row no longer lists is not removed, so its amount still counts in the total.
  for (int fishId : row->fishIds()) m_fishAmounts.tryAdd(fishId, BigInteger(0));
}

void DockData::repairStoredValues(const RecordRepair& repair) {
  for (auto& [fishId, amount] : m_fishAmounts) {
    // The id is part of the logged name: fish 7 appears as fishAmounts.7.
    std::string member = "fishAmounts." + std::to_string(fishId);
    repair.atLeastZero(member, amount);
    repair.knownRow(member, eTable::Fish, fishId);
  }
}

void DockData::clearFishAmounts() {
  // Sets amounts to 0 but keeps the keys; an emptied map would refuse later increases.
  for (auto& [fishId, amount] : m_fishAmounts) amount = 0;
}

BigInteger DockData::getTotalAmount() const {
  BigInteger total = 0;
  for (const auto& [fishId, amount] : m_fishAmounts) total += amount;
  return total;
}

BigInteger DockData::getAmount(int fishId) const {
  const BigInteger* amount = m_fishAmounts.find(fishId);
  return amount ? *amount : BigInteger(0);
}

BigInteger* DockData::keptAmount(int fishId) {
  BigInteger* amount = m_fishAmounts.find(fishId);
  if (!amount) engine::Log::error("DockData: the dock keeps no fish " + std::to_string(fishId));
  return amount;
}

void DockData::increaseAmount(int fishId, const BigInteger& value) {
  if (BigInteger* amount = keptAmount(fishId)) *amount += value;
}

void DockData::decreaseAmount(int fishId, const BigInteger& value) {
  if (BigInteger* amount = keptAmount(fishId)) {
    *amount -= value;
    // Taking 8 from 5 gives -3, which is stored as 0.
    if (*amount < 0) *amount = 0;
  }
}

bool DockData::canDecreaseAmount(int fishId, const BigInteger& value) const {
  // For a kind not kept the amount is 0, so a value of 1 gives false and 0 gives true.
  BigInteger rest = getAmount(fishId) - value;
  return rest >= 0;
}
