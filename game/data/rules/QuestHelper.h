#pragma once

#include <string>
#include <string_view>

#include "engine/base/BigInteger.h"
#include "game/data/rules/QuestData.h"

class LinearQuestRow;

// Evaluates the current field's linear quest for the quest panel from the records.
class QuestHelper {
 public:
  // The quest the current field's quest line stands at; an empty QuestData (logged) when the
  // field has no quest line.
  static QuestData getCurrentQuestData();
  // That LinearQuest row measured against the records; an empty QuestData for a missing row.
  static QuestData getCurrentQuestData(int questId);
  // A quest row measured against the records.
  static QuestData getQuestData(const LinearQuestRow& row);

  // cur / goal in single precision through the numbers' decimal texts, not clamped. When a
  // number is beyond the single-precision range, or the goal is 0 or less, 1 when cur has
  // reached the goal and 0 otherwise.
  static float getRate(const BigInteger& cur, const BigInteger& goal);

  // The first maxLength characters of the text (a negative length counts as 0); a shorter
  // text comes back as it is.
  static std::string truncate(std::string_view value, int maxLength);
};
