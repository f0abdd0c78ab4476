/*
 * Turns a manager slot into one number. The slot gives a manager id, the held manager gives an
 * ability row id, and that row gives the types and values to sum. A lookup that fails on the way
 * ends in 0.
 */
#include "game/data/records/field/ManagerSlotData.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "game/data/records/DBHelper.h"
#include "game/data/tables/ManagerAbilityTable.h"
#include "game/data/records/player/ManagerDB.h"
#include "game/data/records/RecordTables.h"

float managerSlotAbility(const ManagerSlotData& slot, eManagerAbility type) {
  if (!slot.isEquipped()) return 0.0f;
  const ManagerDB* managers = DBHelper::getDB<ManagerDB>(eDB::Manager);
  const ManagerData* manager = managers ? managers->getManager(slot.managerId()) : nullptr;
  if (!manager) {
    engine::Log::warning("A slot names manager " + std::to_string(slot.managerId()) +
                         ", who is not held; the slot gives no ability");
    return 0.0f;
  }
  const ManagerAbilityRow* row = recordRow<ManagerAbilityRow>(eTable::ManagerAbility, manager->managerAbilityId);
  if (!row) return 0.0f;
  float sum = 0.0f;
  // Types and values pair up by index. The shorter list bounds the loop, so 3 types with 2 values
  // read 2 pairs.
  std::size_t count = std::min(row->abilityTypes().size(), row->abilityValues().size());
  for (std::size_t i = 0; i < count; ++i) {
    // A type listed twice counts twice: 0.1 and 0.2 give 0.3.
    if (row->abilityTypes()[i] == type) sum += row->abilityValues()[i];
  }
  return sum;
}
