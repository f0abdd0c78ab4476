/*
 * Builds what the quest panel shows by comparing a LinearQuest row with the player's records. The
 * current field leads to its quest line, the line to a quest id, and the id to a row. measure then
 * reads the record that the quest type refers to and reports a current value and whether the goal
 * is reached. getQuestData turns that into texts and a rate. Nothing is written to the records, so
 * each call reflects their state at that moment.
 */
#include "game/data/rules/QuestHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/base/Log.h"
#include "framework/core/maths/BigIntHelper.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/DecoDB.h"
#include "game/data/records/field/DeliveryDB.h"
#include "game/data/tables/DeliveryLevelsTable.h"
#include "game/data/records/field/FishingSpotDB.h"
#include "game/data/tables/FishingSpotLevelsTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/records/player/LinearQuestDB.h"
#include "game/data/tables/LinearQuestTable.h"
#include "game/data/records/player/PrestigeDB.h"
#include "game/data/tables/QuestTypeTable.h"
#include "game/data/records/field/StallDB.h"
#include "game/data/tables/StallLevelsTable.h"
#include "game/data/text/StringHelper.h"
#include "game/data/text/eString.h"

namespace {

template <class Db>
auto* entryOf(eDB key, int id) {
  // A record that is not loaded and an entry that does not exist both give null, so callers treat
  // either as content the player does not have.
  Db* db = DBHelper::getDB<Db>(key);
  return db ? db->get(id) : nullptr;
}

// The `level` column of a level-table row; 0 when the row is missing.
template <class Row>
int levelOf(eTable table, int rowId) {
  // Some upgrades are stored as the id of a level-table row rather than as a level, and quest
  // goals are compared with levels, so the id has to be translated first.
  const Row* row = GameTableManager::instance()->getRow<Row>(table, rowId);
  return row ? row->level() : 0;
}

// What a quest type measures: the current value and whether the goal counts as reached.
struct Measure {
  bool known = true;  // false for a quest type this helper cannot measure
  BigInteger cur = 0;
  bool canReward = false;
};

// Content bought: reached once its record entry exists.
Measure bought(bool exists, const BigInteger& goal) {
  Measure measure;
  // Ownership has no amount of its own, so the goal stands in for it: with a goal of 1 the panel
  // shows 1 of 1 once owned, and 0 of 1 before.
  if (exists) {
    measure.cur = goal;
    measure.canReward = true;
  }
  return measure;
}

// A level or balance: reached at the goal. A missing record entry measures 0, not reached.
Measure reaching(bool exists, const BigInteger& value, const BigInteger& goal) {
  Measure measure;
  // Without an entry the quest stays unreached even for a goal of 0. With one, a goal of 3 is open
  // at level 2 and reached at level 3.
  if (exists) {
    measure.cur = value;
    measure.canReward = measure.cur >= goal;
  }
  return measure;
}

Measure measure(const LinearQuestRow& row) {
  const int arg = row.questTypeArg();
  const BigInteger& goal = row.questValue();
  // There is no default case: a type without a case leaves the switch and ends in the unknown
  // measure below. A new quest type therefore needs its own case before it shows progress.
  switch (row.questType()) {
    case eQuestType::FishingSpotBuyByType:
      return bought(entryOf<FishingSpotDB>(eDB::FishingSpot, arg) != nullptr, goal);
    case eQuestType::StallBuyByType: return bought(entryOf<StallDB>(eDB::Stall, arg) != nullptr, goal);
    case eQuestType::DecoBuyByType: return bought(entryOf<DecoDB>(eDB::Deco, arg) != nullptr, goal);
    case eQuestType::PrestigeOpenBytype: {
      const PrestigeDB* prestiges = DBHelper::getDB<PrestigeDB>(eDB::Prestige);
      return bought(prestiges && prestiges->contains(arg), goal);
    }
    case eQuestType::FishingSpotVolumeLevelByType:
    case eQuestType::FishingSpotMoveLevelByType:
    case eQuestType::FishingSpotProcessLevelByType:
    case eQuestType::FishingSpotHireLevelByType: {
      const FishingSpotData* spot = entryOf<FishingSpotDB>(eDB::FishingSpot, arg);
      if (!spot) return reaching(false, 0, goal);
      // The volume level is a plain counter and is the starting value; the other three types
      // replace it with the level of the table row their id points to.
      int level = spot->shipTransportLevel;
      if (row.questType() == eQuestType::FishingSpotMoveLevelByType) {
        level = levelOf<FishingSpotLevelsRow>(eTable::FishingSpotLevels, spot->shipMoveLevelId);
      } else if (row.questType() == eQuestType::FishingSpotProcessLevelByType) {
        level = levelOf<FishingSpotLevelsRow>(eTable::FishingSpotLevels, spot->shipProcessLevelId);
      } else if (row.questType() == eQuestType::FishingSpotHireLevelByType) {
        level = levelOf<FishingSpotLevelsRow>(eTable::FishingSpotLevels, spot->anglerHireLevelId);
      }
      return reaching(true, level, goal);
    }
    case eQuestType::StallPriceLevelByType:
    case eQuestType::StallProcessLevelByType: {
      const StallData* stall = entryOf<StallDB>(eDB::Stall, arg);
      if (!stall) return reaching(false, 0, goal);
      // The price level is stored as a number, while the process level is a row id that goes
      // through the StallLevels table.
      const int level = row.questType() == eQuestType::StallPriceLevelByType
                            ? stall->proudctLevel
                            : levelOf<StallLevelsRow>(eTable::StallLevels, stall->processLevelId);
      return reaching(true, level, goal);
    }
    case eQuestType::DeliveryVolumeLevelByType:
    case eQuestType::DeliveryMoveLevelByType:
    case eQuestType::DeliveryProcessLevelByType: {
      const DeliveryData* delivery = entryOf<DeliveryDB>(eDB::Delivery, arg);
      if (!delivery) return reaching(false, 0, goal);
      // Follows the fishing spot pattern: the volume counter is used directly, and move and
      // process levels are looked up by row id.
      int level = delivery->transportLevel;
      if (row.questType() == eQuestType::DeliveryMoveLevelByType) {
        level = levelOf<DeliveryLevelsRow>(eTable::DeliveryLevels, delivery->moveLevelId);
      } else if (row.questType() == eQuestType::DeliveryProcessLevelByType) {
        level = levelOf<DeliveryLevelsRow>(eTable::DeliveryLevels, delivery->processLevelId);
      }
      return reaching(true, level, goal);
    }
    case eQuestType::GoldGet:
    case eQuestType::HeartGet: {
      const CorePlayDB* play = DBHelper::getDB<CorePlayDB>(eDB::CorePlay);
      const CorePlayData* data = play ? play->getPlayData() : nullptr;
      if (!data) return reaching(false, 0, goal);
      // Compares the balance held now, so spending gold or hearts can take a reached quest back
      // below its goal.
      return reaching(true, row.questType() == eQuestType::GoldGet ? data->gold() : data->heart(), goal);
    }
  }
  Measure unknown;
  unknown.known = false;
  return unknown;
}

// The number through its decimal text in single precision; none beyond the float range.
std::optional<float> toSingle(const BigInteger& value) {
  const std::string text = engine::toString(value);
  // strtof returns infinity for a number too large for a float, such as 1 followed by 39 zeros,
  // and the check below turns that into no value.
  const float converted = std::strtof(text.c_str(), nullptr);
  if (!std::isfinite(converted)) return std::nullopt;
  return converted;
}

}  // namespace

QuestData QuestHelper::getCurrentQuestData() {
  const CorePlayDB* play = DBHelper::getDB<CorePlayDB>(eDB::CorePlay);
  const LinearQuestDB* quests = DBHelper::getDB<LinearQuestDB>(eDB::LinearQuest);
  // A missing play record, a missing quest record and a field without a line all end in the same
  // logged, empty result.
  const LinearQuestData* line = play && quests ? quests->getData(play->playFieldId) : nullptr;
  if (!line) {
    engine::Log::error("No quest line for the current field");
    return {};
  }
  return getCurrentQuestData(line->questId);
}

QuestData QuestHelper::getCurrentQuestData(int questId) {
  const LinearQuestRow* row = GameTableManager::instance()->getRow<LinearQuestRow>(eTable::LinearQuest, questId);
  return row ? getQuestData(*row) : QuestData{};
}

QuestData QuestHelper::getQuestData(const LinearQuestRow& row) {
  QuestData quest;
  const auto* types = GameTableManager::instance()->getTable<QuestTypeTable>(eTable::QuestType);
  // Without the table or the type's row the title stays empty and the rest of the quest is still
  // filled in.
  if (const QuestTypeRow* type = types ? types->getRow(row.questType()) : nullptr) {
    quest.title = StringHelper::get(type->nameId());
  }
  // An id of 0 or less means the quest has no description.
  if (row.descId() > 0) quest.desc = StringHelper::get(row.descId());
  quest.rewardType = row.rewardType();
  quest.rewardValue = row.rewardValue();
  quest.questType = row.questType();
  quest.questTypeArg = row.questTypeArg();

  const Measure measured = measure(row);
  // The title, description and reward are set by now, so a type that cannot be measured still
  // shows them, with no progress text, a rate of 0 and no claim.
  if (!measured.known) return quest;
  quest.canReward = measured.canReward;
  const BigInteger& goal = row.questValue();
  // Gold and hearts are written in the shortened unit form, on both sides of the bracket; levels
  // and counts keep all their digits.
  if (row.questType() == eQuestType::GoldGet || row.questType() == eQuestType::HeartGet) {
    quest.progress =
        StringHelper::get(eString::BracketProgress, BigIntHelper::valueToUnit(measured.cur), BigIntHelper::valueToUnit(goal));
  } else {
    quest.progress = StringHelper::get(eString::BracketProgress, engine::toString(measured.cur), engine::toString(goal));
  }
  // Taken from the full numbers, not from the shortened text above.
  quest.progressRate = getRate(measured.cur, goal);
  return quest;
}

float QuestHelper::getRate(const BigInteger& cur, const BigInteger& goal) {
  // Compared as big integers, so this answer stays exact for numbers that no float can hold. It is
  // also the fallback for both early returns below.
  const float reached = cur >= goal ? 1.0f : 0.0f;
  // A goal of 0 or less is reached by any value at or above it, not divided by.
  if (goal <= 0) return reached;
  const std::optional<float> current = toSingle(cur);
  const std::optional<float> target = toSingle(goal);
  if (!current || !target) return reached;
  // 50 of 200 gives 0.25, and 300 of 200 gives 1.5.
  return *current / *target;
}

std::string QuestHelper::truncate(std::string_view value, int maxLength) {
  // Characters, not bytes: a UTF-8 continuation byte does not start a character.
  std::size_t characters = 0;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // Continuation bytes have the top bits 10, which the mask 0xC0 isolates; skipping them means a
    // cut cannot fall inside a character.
    if ((static_cast<unsigned char>(value[i]) & 0xC0) == 0x80) continue;
    // Tested at the start of the next character, before it is counted, so the last kept character
    // has all its bytes. For "añb" and a length of 2 the cut comes at byte 3, just before "b", and
    // leaves "añ".
    if (characters == static_cast<std::size_t>(std::max(maxLength, 0))) return std::string(value.substr(0, i));
    ++characters;
  }
  return std::string(value);
}
