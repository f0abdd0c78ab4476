#pragma once

#include <cstdint>

#include "game/data/records/DatabaseData.h"
#include "game/data/records/player/SlotLocationData.h"

class RecordRepair;

// One manager card the player holds: its level, where it is placed and how many cards of
// it are held. Count changes raise the manager events and are kept within the 32-bit range.
class ManagerData : public DatabaseData {
 public:
  int managerAbilityId = 0;
  SlotLocationData slotLocation;
  bool isNewer = true;

  int amount() const { return m_amount; }
  void setAmount(int value);
  void increaseAmount(int value);
  // Never below 0.
  void decreaseAmount(int value);
  bool canDecreaseAmount(int value) const;
  // The ManagerAbility row of its level has no next level.
  bool isMaxLevel() const;

  // A stored negative count becomes 0; a level without a ManagerAbility row is logged.
  void repairStoredValues(const RecordRepair& repair);

  template <class Visitor>
  void describe(Visitor& v) {
    DatabaseData::describe(v);
    v("managerAbilityId", managerAbilityId);
    v("slotLocation", slotLocation);
    v("isNewer", isNewer);
    v("amount", m_amount);
  }

 private:
  void changeAmount(std::int64_t value);

  int m_amount = 0;
};
