/*
 * Walks a quest line through the nextId links of its rows, where 0 means no further quest.
 */
#include "game/data/records/player/LinearQuestData.h"

#include "game/data/tables/LinearQuestTable.h"
#include "game/data/tables/PrestigeTable.h"
#include "game/data/records/RecordTables.h"

namespace {
const LinearQuestRow* questRow(int questId) {
  return recordRow<LinearQuestRow>(eTable::LinearQuest, questId);
}
}  // namespace

void LinearQuestData::updateNextQuest() {
  const LinearQuestRow* row = questRow(questId);
  if (!row || row->id() <= 0) return;
  if (row->nextId() != 0) {
    questId = row->nextId();
  } else {
    // questId stays on the last quest, which lets checkAndModifyData find a follower added to that
    // row later.
    isEnd = true;
  }
}

void LinearQuestData::updateNextQuest(int prestigeId) {
  const PrestigeRow* prestige = recordRow<PrestigeRow>(eTable::Prestige, prestigeId);
  if (!prestige) return;
  int start = prestige->startLinearQuestId();
  const LinearQuestRow* row = questRow(questId);
  int nextId = row ? row->nextId() : 0;
  // If quest 10 leads to 11, a tier starting at 11 changes nothing, while one starting at 20 jumps
  // to 20. A missing quest row counts as leading to 0.
  if (start != nextId) {
    questId = start;
    isEnd = false;
  }
}

void LinearQuestData::checkAndModifyData() {
  if (!isEnd) return;
  const LinearQuestRow* row = questRow(questId);
  if (row && row->nextId() > 0) {
    questId = row->nextId();
    isEnd = false;
  }
}
