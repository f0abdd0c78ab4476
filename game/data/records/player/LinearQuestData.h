#pragma once

#include "game/data/records/DatabaseData.h"

// The current quest of one field's quest line.
class LinearQuestData : public DatabaseData {
 public:
  int questId = 0;
  bool isEnd = false;

  // Moves to the next quest, or marks the line ended at its last quest.
  void updateNextQuest();
  // A prestige to `prestigeId` moves the line to that tier's first quest unless the current
  // quest already leads there. A line that had ended goes on from that quest.
  void updateNextQuest(int prestigeId);
  // An ended line whose last quest gained a next one goes on from there.
  void checkAndModifyData() override;

  template <class Visitor>
  void describe(Visitor& v) {
    DatabaseData::describe(v);
    v("questId", questId);
    v("isEnd", isEnd);
  }
};
