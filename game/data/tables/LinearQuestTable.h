#pragma once

#include "engine/base/BigInteger.h"
#include "framework/data/Table.h"
#include "framework/data/TableRow.h"
#include "game/data/kinds/eQuestType.h"
#include "game/data/kinds/eReward.h"

// One quest of the linear quest line.
class LinearQuestRow : public Tamlib::TableRow {
 public:
  int nextId() const { return m_nextId; }
  eQuestType questType() const { return m_questType; }
  int questTypeArg() const { return m_questTypeArg; }
  const BigInteger& questValue() const { return m_questValue; }
  eReward rewardType() const { return m_rewardType; }
  const BigInteger& rewardValue() const { return m_rewardValue; }
  int descId() const { return m_descId; }

  template <class Visitor>
  void describe(Visitor& v) {
    Tamlib::TableRow::describe(v);
    v("nextId", m_nextId);
    v("questType", m_questType);
    v("questTypeArg", m_questTypeArg);
    v("questValue", m_questValue);
    v("rewardType", m_rewardType);
    v("rewardValue", m_rewardValue);
    v("descId", m_descId);
  }

 private:
  int m_nextId = 0;          // the next quest; 0 ends the line
  eQuestType m_questType{};  // what the player has to do
  int m_questTypeArg = 0;    // the content row the quest names, by kind
  BigInteger m_questValue;   // the target level or amount
  eReward m_rewardType{};    // the kind of the reward
  BigInteger m_rewardValue;  // its amount
  int m_descId = 0;          // String id of the description; 0 or less: none
};

class LinearQuestTable : public Tamlib::Table<LinearQuestRow> {};
