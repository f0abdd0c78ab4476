#pragma once

#include "game/data/records/DatabaseData.h"

// The manager placed in a fishing spot, stall or delivery; both ids 0 when empty.
class ManagerSlotData : public DatabaseData {
 public:
  int fieldId() const { return m_fieldId; }
  int managerId() const { return m_managerId; }

  void equip(int fieldId, int managerId) {
    m_fieldId = fieldId;
    m_managerId = managerId;
  }
  void unequip() { equip(0, 0); }
  bool isEquipped() const { return m_managerId > 0; }

  bool operator==(const ManagerSlotData& other) const {
    return m_fieldId == other.m_fieldId && m_managerId == other.m_managerId;
  }

  template <class Visitor>
  void describe(Visitor& v) {
    DatabaseData::describe(v);
    v("fieldId", m_fieldId);
    v("managerId", m_managerId);
  }

 private:
  int m_fieldId = 0;
  int m_managerId = 0;
};

enum class eManagerAbility;

// The sum of the equipped manager's bonuses of `type` at its current level: 0 for an empty
// slot, and 0 (logged) for a slot naming a manager the player does not hold.
float managerSlotAbility(const ManagerSlotData& slot, eManagerAbility type);
