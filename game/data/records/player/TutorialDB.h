#pragma once

#include <vector>

#include "game/data/kinds/eDB.h"
#include "game/data/records/GameDatabase.h"

// The tutorial groups and steps completed so far.
class TutorialDB : public GameDatabase {
 public:
  static constexpr eDB key = eDB::Tutorial;

  const std::vector<int>& groupIds() const { return m_groupIds; }
  const std::vector<int>& tutorialIds() const { return m_tutorialIds; }

  // Records the group and the step, each unless present.
  void complete(int groupId, int tutorialId);
  // Records the group and every step of it, in table order.
  void completeGroup(int groupId);
  // Completes every group of the Tutorial table.
  void comleteAll();
  bool contain(int tutorialId) const;

  template <class Visitor>
  void describe(Visitor& v) {
    v("groupIds", m_groupIds);
    v("tutorialIds", m_tutorialIds);
    GameDatabase::describe(v);
  }

 protected:
  // Steps added to a completed group since count as done.
  void onDeserializeDone() override;

 private:
  bool containGroup(int groupId) const;

  std::vector<int> m_groupIds;
  std::vector<int> m_tutorialIds;
};
