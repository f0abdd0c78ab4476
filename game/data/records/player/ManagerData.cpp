/*
 * Changes a manager's card count and reads its level from the ability row. The setters all go
 * through changeAmount, which narrows the 64-bit result and then raises the mark event, even when
 * the count stays the same.
 */
#include "game/data/records/player/ManagerData.h"

#include <algorithm>

#include "game/data/tables/ManagerAbilityTable.h"
#include "game/data/events/RecordEvents.h"
#include "game/data/records/RecordTables.h"
#include "game/data/kinds/SaturatingInt.h"
#include "game/data/records/RecordRepair.h"

void ManagerData::changeAmount(std::int64_t value) {
  m_amount = saturateToInt(value);
  RecordEvents::notifyMark(eUINotifyMarkEvent::Manager);
}

void ManagerData::setAmount(int value) { changeAmount(value); }

void ManagerData::increaseAmount(int value) { changeAmount(std::int64_t{m_amount} + value); }

void ManagerData::decreaseAmount(int value) {
  // Taking 5 from 3 leaves 0, where canDecreaseAmount would have answered false.
  changeAmount(std::max<std::int64_t>(std::int64_t{m_amount} - value, 0));
}

bool ManagerData::canDecreaseAmount(int value) const { return std::int64_t{m_amount} - value >= 0; }

void ManagerData::repairStoredValues(const RecordRepair& repair) {
  // Works on the member directly, so a repair raises no event from here.
  repair.atLeastZero("amount", m_amount);
  repair.knownRow("managerAbilityId", eTable::ManagerAbility, managerAbilityId);
}

bool ManagerData::isMaxLevel() const {
  const ManagerAbilityRow* row = recordRow<ManagerAbilityRow>(eTable::ManagerAbility, managerAbilityId);
  // A missing row counts as the top level, so an unknown ability id offers no next level.
  return !row || row->nextId() == 0;
}
