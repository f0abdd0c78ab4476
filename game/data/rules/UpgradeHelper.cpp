/*
 * Moves the level fields in the save records one step at a time and takes the gold for it. An
 * upgrade kind and a content id first lead to the int field in the record entry, then to the next
 * step's cost, read from a level-table row or an upgrade curve; checking, stepping and searching
 * share these two lookups, so they agree on the price. The quick-upgrade path runs three searches
 * into one candidate list and picks a single entry from it. Searches and checks reuse static
 * buffers, so calls must not overlap. Callers test the gold before upgrading, because the step
 * itself does not.
 */
#include "game/data/rules/UpgradeHelper.h"

#include <algorithm>
#include <limits>
#include <span>
#include <string>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/EventManagerEx.h"
#include "game/data/services/AnalyticsEvent.h"
#include "game/data/services/AnalyticsHelper.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/DecoDB.h"
#include "game/data/tables/DecoLevelsTable.h"
#include "game/data/records/field/DeliveryDB.h"
#include "game/data/tables/DeliveryLevelsTable.h"
#include "game/data/tables/DeliveryTable.h"
#include "game/data/tables/DeliveryUpgradeTable.h"
#include "game/data/events/FieldEventArgs.h"
#include "game/data/records/field/FishingSpotDB.h"
#include "game/data/tables/FishingSpotLevelsTable.h"
#include "game/data/tables/FishingSpotTable.h"
#include "game/data/tables/FishingSpotUpgradeTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/records/field/StallDB.h"
#include "game/data/tables/StallLevelsTable.h"
#include "game/data/tables/StallTable.h"
#include "game/data/tables/StallUpgradeTable.h"
#include "game/data/events/UIEventArgs.h"
#include "game/data/tables/UpgradeCurve.h"

using Tamlib::Events::EventManager;
using Tamlib::Events::EventManagerEx;

namespace {

// Counters stop here so that the increment in takeStep cannot overflow a signed int.
constexpr int kCounterCeiling = std::numeric_limits<int>::max();

// Decides how a record field is read: for these kinds the number is the level itself, for the
// others it is a level-table row id. A field value of 5 means level 5 in the first case and row 5
// in the second, so ask this before using the number.
bool isCounter(eUpgrade type) {
  return type == eUpgrade::StallProduct || type == eUpgrade::TransporterTransport || type == eUpgrade::ShipTransport;
}

// CorePlayData::canDecreaseGold without its temporary: the searches run on every gold change.
bool covers(const CorePlayData& play, const BigInteger& cost) { return play.gold() >= cost; }

// Null when the record is missing or holds no play data for the field; callers test the result
// before touching gold.
CorePlayData* currentPlayData() {
  CorePlayDB* play = DBHelper::getDB<CorePlayDB>(eDB::CorePlay);
  return play ? play->getPlayData() : nullptr;
}

// The record field that an upgrade kind moves in an entry; null for a kind of another content.
int* fieldOf(eUpgrade type, StallData& data) {
  // The pointer leads into the live entry, so writing through it changes the record directly.
  switch (type) {
    case eUpgrade::StallProduct: return &data.proudctLevel;
    case eUpgrade::StallProcess: return &data.processLevelId;
    default: return nullptr;
  }
}

// One overload per entry type, so entryField gets the right switch from the type of the entry it
// found.
int* fieldOf(eUpgrade type, DeliveryData& data) {
  switch (type) {
    case eUpgrade::TransporterTransport: return &data.transportLevel;
    case eUpgrade::TransporterMove: return &data.moveLevelId;
    case eUpgrade::TransportertProcess: return &data.processLevelId;
    default: return nullptr;
  }
}

int* fieldOf(eUpgrade type, FishingSpotData& data) {
  switch (type) {
    case eUpgrade::ShipTransport: return &data.shipTransportLevel;
    case eUpgrade::ShipMove: return &data.shipMoveLevelId;
    case eUpgrade::ShipProcess: return &data.shipProcessLevelId;
    case eUpgrade::ShipHire: return &data.anglerHireLevelId;
    default: return nullptr;
  }
}

int* fieldOf(eUpgrade type, DecoData& data) { return type == eUpgrade::DecoAmount ? &data.levelId : nullptr; }

// Db has to be the class registered under `key`. A missing record, a missing entry and a kind the
// entry has no field for all end in the same null, so callers cannot tell them apart.
template <class Db>
int* entryField(eDB key, eUpgrade type, int contentId) {
  Db* db = DBHelper::getDB<Db>(key);
  auto* entry = db ? db->get(contentId) : nullptr;
  return entry ? fieldOf(type, *entry) : nullptr;
}

// The record field of the kind in the content's entry; null when the entry is missing or the
// kind belongs to another content.
int* recordField(eUpgrade type, eFieldContent contentType, int contentId) {
  switch (contentType) {
    case eFieldContent::Stall: return entryField<StallDB>(eDB::Stall, type, contentId);
    case eFieldContent::Delivery: return entryField<DeliveryDB>(eDB::Delivery, type, contentId);
    case eFieldContent::FishingSpot: return entryField<FishingSpotDB>(eDB::FishingSpot, type, contentId);
    case eFieldContent::Deco: return entryField<DecoDB>(eDB::Deco, type, contentId);
    default: return nullptr;
  }
}

// What the record says about the next step of one kind.
struct NextStep {
  bool known = false;   // the step could be read: a curve segment or a level row was found
  bool exists = false;  // a next level exists
  int level = 0;        // the level shown: the counter, or the current row's `level` column
  int nextId = 0;       // chains: the next row
  // Borrowed, not owned: it points at the row's cost for chains and at the caller's buffer for
  // counters. Use or copy it before that buffer is filled again.
  const BigInteger* cost = nullptr;  // set when known
};

// Keeps the address of `cost`, so the referenced number must outlive the step. A row of level 7
// with next id 0 gives known true, exists false, level 7: the last row still has a readable cost.
NextStep link(int level, int nextId, const BigInteger& cost) { return {true, nextId > 0, level, nextId, &cost}; }

// Looks up the current row and picks the pair of columns that belongs to the kind. `rowId` is the
// value stored in the record, not a level.
NextStep chainStep(eUpgrade type, int rowId) {
  const GameTableManager& tables = *GameTableManager::instance();
  switch (type) {
    case eUpgrade::StallProcess:
      if (const auto* row = tables.getRow<StallLevelsRow>(eTable::StallLevels, rowId)) {
        return link(row->level(), row->nextProcessId(), row->nextProcessLevelCost());
      }
      break;
    case eUpgrade::TransporterMove:
      if (const auto* row = tables.getRow<DeliveryLevelsRow>(eTable::DeliveryLevels, rowId)) {
        return link(row->level(), row->nextMoveId(), row->nextMoveLevelCost());
      }
      break;
    // Reads the same table as the move chain but follows its own next-id and cost columns, so a
    // delivery's move and process rows advance independently of each other.
    case eUpgrade::TransportertProcess:
      if (const auto* row = tables.getRow<DeliveryLevelsRow>(eTable::DeliveryLevels, rowId)) {
        return link(row->level(), row->nextProcessId(), row->nextProcessLevelCost());
      }
      break;
    case eUpgrade::ShipMove:
      if (const auto* row = tables.getRow<FishingSpotLevelsRow>(eTable::FishingSpotLevels, rowId)) {
        return link(row->level(), row->nextShipMoveId(), row->nextShipMoveLevelCost());
      }
      break;
    case eUpgrade::ShipProcess:
      if (const auto* row = tables.getRow<FishingSpotLevelsRow>(eTable::FishingSpotLevels, rowId)) {
        return link(row->level(), row->nextShipProcessId(), row->nextShipProcessLevelCost());
      }
      break;
    case eUpgrade::ShipHire:
      if (const auto* row = tables.getRow<FishingSpotLevelsRow>(eTable::FishingSpotLevels, rowId)) {
        return link(row->level(), row->nextAnglerHireId(), row->nextAnglerHireLevelCost());
      }
      break;
    case eUpgrade::DecoAmount:
      if (const auto* row = tables.getRow<DecoLevelsRow>(eTable::DecoLevels, rowId)) {
        return link(row->level(), row->nextId(), row->nextLevelCost());
      }
      break;
    default: break;
  }
  // No row found, or not a chain kind: known and exists are false and cost is null. canUpgrade
  // then refuses, takeStep logs and stops, and isMaxLevel treats the chain as ended.
  return {};
}

// The curve of a registered table, grouped once: the tables never change after loading.
template <class Table>
const UpgradeCurve* registeredCurve(eTable key) {
  // Each Table type has its own pair of statics. The curve is rebuilt only when the manager hands
  // out a table at another address, and it is rebuilt in place, so pointers returned earlier then
  // see the new values.
  static const Table* builtFor = nullptr;
  static UpgradeCurve curve;
  const Table* table = GameTableManager::instance()->getTable<Table>(key);
  if (!table) return nullptr;
  if (table != builtFor) {
    curve = UpgradeCurve(*table);
    builtFor = table;
  }
  return &curve;
}

// Content and kind must both match. Null makes getUpgradeValue answer none, leaves a counter step
// unknown and lets counterCeiling fall back to the int maximum.
const UpgradeCurve* curveOf(eFieldContent contentType, eUpgrade upgradeType) {
  if (contentType == eFieldContent::Stall && upgradeType == eUpgrade::StallProduct) {
    return registeredCurve<StallUpgradeTable>(eTable::StallUpgrade);
  }
  if (contentType == eFieldContent::Delivery && upgradeType == eUpgrade::TransporterTransport) {
    return registeredCurve<DeliveryUpgradeTable>(eTable::DeliveryUpgrade);
  }
  if (contentType == eFieldContent::FishingSpot && upgradeType == eUpgrade::ShipTransport) {
    return registeredCurve<FishingSpotUpgradeTable>(eTable::FishingSpotUpgrade);
  }
  return nullptr;
}

// The level a counter stops at: 2147483647, or the end of its curves when they all end.
int counterCeiling(eFieldContent contentType, eUpgrade type, int contentId) {
  // Curves whose last level is 500 give min(2147483647, 500) = 500.
  const UpgradeCurve* curve = curveOf(contentType, type);
  return curve ? std::min(kCounterCeiling, curve->lastLevel(contentId)) : kCounterCeiling;
}

// A counter's cost goes into `counterCost`, which the caller keeps.
NextStep nextStep(eUpgrade type, eFieldContent contentType, int contentId, int fieldValue, BigInteger& counterCost) {
  // `fieldValue` is a row id for chains and a level for counters, and from here on the two are
  // handled apart.
  if (!isCounter(type)) return chainStep(type, fieldValue);
  NextStep step;
  step.level = fieldValue;
  const UpgradeCurve* curve = curveOf(contentType, type);
  // The cost is looked up at the present level, so the entry for level 9 is the price of going
  // from 9 to 10. When no segment holds the level, the step goes back with its level set but
  // unknown and without a cost.
  if (!curve || !curve->value(contentId, eUpgradeValue::Cost, fieldValue, counterCost)) return step;
  step.known = true;
  // With a ceiling of 10, a counter at 9 has a next level and one at 10 has none, even if the
  // curve still names a cost for level 10.
  step.exists = fieldValue < counterCeiling(contentType, type, contentId);
  step.cost = &counterCost;
  return step;
}

// The default stands for ShipHire: upgrade asks only after a successful step of a stall, delivery
// or fishing spot, and the other kinds those can step are listed. A new kind needs its own case or
// it refreshes the hire quests.
eQuestType questTypeOf(eUpgrade type) {
  switch (type) {
    case eUpgrade::StallProduct: return eQuestType::StallPriceLevelByType;
    case eUpgrade::StallProcess: return eQuestType::StallProcessLevelByType;
    case eUpgrade::TransporterTransport: return eQuestType::DeliveryVolumeLevelByType;
    case eUpgrade::TransporterMove: return eQuestType::DeliveryMoveLevelByType;
    case eUpgrade::TransportertProcess: return eQuestType::DeliveryProcessLevelByType;
    case eUpgrade::ShipTransport: return eQuestType::FishingSpotVolumeLevelByType;
    case eUpgrade::ShipMove: return eQuestType::FishingSpotMoveLevelByType;
    case eUpgrade::ShipProcess: return eQuestType::FishingSpotProcessLevelByType;
    default: return eQuestType::FishingSpotHireLevelByType;
  }
}

// The key also selects the event class: any key but RefreshContentStatus is sent as level-up
// effect arguments, so a third key would need its own branch.
void raiseContentEvent(eFieldEvent key, eFieldContent contentType, int contentId) {
  if (key == eFieldEvent::RefreshContentStatus) {
    EventManagerEx::Invoke(EventManager::Allocate<RefreshContentStatusEventArgs>()->Config(key, contentType, contentId));
  } else {
    EventManagerEx::Invoke(EventManager::Allocate<ShowLevelUpFieldEffectEventArgs>()->Config(key, contentType, contentId));
  }
}

// Takes one step and pays for it; the new level shown, or none when nothing changed.
std::optional<int> takeStep(eUpgrade type, eFieldContent contentType, int contentId) {
  // Everything that can fail is looked up before the first write, so an early return leaves both
  // the level and the gold as they were.
  int* field = recordField(type, contentType, contentId);
  if (!field) return std::nullopt;
  BigInteger counterCost;
  const NextStep step = nextStep(type, contentType, contentId, *field, counterCost);
  if (!step.known) {
    engine::Log::error("Upgrade " + engine::enumToString(type) + " of " + engine::enumToString(contentType) + " " +
                       std::to_string(contentId) + ": no cost for level " + std::to_string(*field));
    return std::nullopt;
  }
  // The end of a chain or a counter's ceiling is a normal state, so it returns without a log
  // entry, unlike a cost that cannot be read.
  if (!step.exists) return std::nullopt;
  CorePlayData* play = currentPlayData();
  if (!play) {
    engine::Log::error("Upgrade " + engine::enumToString(type) + ": no play data of the current field");
    return std::nullopt;
  }
  // The price is the one of the level being left, so it is fixed before the field moves.
  const BigInteger cost = *step.cost;
  int newLevel = 0;
  // A counter at 9 becomes 10 and returns 10. A chain at row 101 whose next id is 102 stores 102
  // but returns the level column of row 102, because quests and analytics work with levels, not
  // row ids.
  if (isCounter(type)) {
    newLevel = ++*field;
  } else {
    *field = step.nextId;
    newLevel = chainStep(type, step.nextId).level;
  }
  // Gold goes last, so a search started by the gold change already finds the new level in the
  // record.
  play->decreaseGold(cost);
  return newLevel;
}

// Milestone levels of the analytics event, per kind.
constexpr int kMilestonesA[] = {10, 50, 100, 150, 200, 300, 500, 1000, 2000, 3000};
// Levels are matched exactly: reaching 170 is reported, 171 is not. The process kinds and the
// delivery's move kind share this list.
constexpr int kMilestonesB[] = {10, 50, 100, 150, 170, 200, 220, 250, 300};
// Used by ShipMove alone; nothing above level 200 is reported for it.
constexpr int kMilestonesM[] = {10, 50, 80, 100, 125, 150, 170, 190, 200};
constexpr int kMilestonesHire[] = {2, 3};

// Holds views only. They stay valid because the milestone arrays and the event texts have static
// storage; a temporary string must not be put in here.
struct AnalyticsKind {
  std::span<const int> milestones;
  std::string_view parameter;
  std::string_view valueFormat;
};

// None means the kind reports no milestones, which is the case for DecoAmount.
std::optional<AnalyticsKind> analyticsKindOf(eUpgrade type) {
  using Stall = AnalyticsEvent::VillageEvent::StallUpgradeParam;
  using Spot = AnalyticsEvent::VillageEvent::FishingSpotUpgradeParam;
  switch (type) {
    case eUpgrade::StallProduct: return AnalyticsKind{kMilestonesA, Stall::Stall_Upgrade, Stall::Value::Stall_Id_Product_Lv_};
    case eUpgrade::StallProcess: return AnalyticsKind{kMilestonesB, Stall::Stall_Upgrade, Stall::Value::Stall_Id_Process_Lv_};
    // Deliveries report under the stall parameter; the value text alone tells transport, speed
    // (the move kind) and time (the process kind) apart.
    case eUpgrade::TransporterTransport:
      return AnalyticsKind{kMilestonesA, Stall::Stall_Upgrade, Stall::Value::Delivery_Id_Transport_Lv_};
    case eUpgrade::TransporterMove:
      return AnalyticsKind{kMilestonesB, Stall::Stall_Upgrade, Stall::Value::Delivery_Id_Speed_Lv_};
    case eUpgrade::TransportertProcess:
      return AnalyticsKind{kMilestonesB, Stall::Stall_Upgrade, Stall::Value::Delivery_Id_Time_Lv_};
    case eUpgrade::ShipTransport:
      return AnalyticsKind{kMilestonesA, Spot::FishingSpot_Upgrade, Spot::Value::FisihingSpot_Id_Catches_Lv_};
    case eUpgrade::ShipMove:
      return AnalyticsKind{kMilestonesM, Spot::FishingSpot_Upgrade, Spot::Value::FisihingSpot_Id_Speed_Lv_};
    case eUpgrade::ShipProcess:
      return AnalyticsKind{kMilestonesB, Spot::FishingSpot_Upgrade, Spot::Value::FisihingSpot_Id_Process_Lv_};
    case eUpgrade::ShipHire:
      return AnalyticsKind{kMilestonesHire, Spot::FishingSpot_Upgrade, Spot::Value::FishingSpot_Id_Angler_Level_};
    default: return std::nullopt;
  }
}

// The search's working values, kept between calls so that a search allocates nothing once
// their numbers have grown to size.
struct SearchScratch {
  // The step being looked at, overwritten for each kind of each content; after the walk it holds
  // the last one, which serves as the fallback.
  QuickUpgradeData working;
  // The cheapest affordable step so far. It keeps the result of an earlier search, so it may be
  // read only once the running search has set hasBest.
  QuickUpgradeData best;
  // Receives a counter's cost; NextStep::cost points here until the number is copied into
  // `working`.
  BigInteger counterCost;
};

// All three searches share this one object, so one search has to finish before the next begins.
SearchScratch& searchScratch() {
  static SearchScratch scratch;
  return scratch;
}

// Adds the cheapest affordable step, or else the last one seen. With 100 gold and steps costing
// 80, 60 and 150, best goes from 80 to 60 and 60 is added; with 50 gold nothing is covered and the
// 150 step is added. Db and Row have to fit the two keys.
template <class Db, class Row>
void searchKind(QuickUpgradeList& list, eDB dbKey, eTable tableKey, eFieldContent kind,
                std::span<const eUpgrade> steps) {
  const CorePlayDB* playDb = DBHelper::getDB<CorePlayDB>(eDB::CorePlay);
  const Db* db = DBHelper::getDB<Db>(dbKey);
  if (!playDb || !db) return;
  // May be null. Then no step counts as affordable and only the fallback can be added.
  const CorePlayData* play = playDb->getPlayData();
  const GameTableManager& tables = *GameTableManager::instance();
  SearchScratch& scratch = searchScratch();
  QuickUpgradeData& working = scratch.working;
  bool walked = false;
  bool hasBest = false;
  for (const auto& [id, data] : db->datas()) {
    if (!data || !data->activated) continue;
    const Row* row = tables.getRow<Row>(tableKey, id);
    if (!row || row->fieldId() != playDb->playFieldId) continue;
    // Clears what the previous search left in `working`, once, at the first content that belongs
    // to the current field.
    if (!walked) {
      walked = true;
      working.upgradeType = eUpgrade::None;
      working.level = 0;
      working.cost = 0;
    }
    working.contentType = kind;
    working.contentRow = row;
    for (eUpgrade type : steps) {
      // Dereferenced without a test, so `steps` may list only kinds that this content's fieldOf
      // knows.
      const int fieldValue = *fieldOf(type, *data);
      // A counter step is looked at only below the ceiling and with a known cost.
      if (isCounter(type) && fieldValue >= counterCeiling(kind, type, id)) continue;
      const NextStep step = nextStep(type, kind, id, fieldValue, scratch.counterCost);
      if (isCounter(type) && !step.known) continue;
      working.upgradeType = type;
      working.level = step.level;
      if (step.cost) {
        working.cost = *step.cost;
      } else {
        // A chain row that cannot be read shows cost 0, but exists is false then, so it cannot win
        // as a free step.
        working.cost = 0;
      }
      // hasBest is tested before best.cost because that number may be from an earlier search. The
      // strict comparison keeps the earlier step when two cost the same.
      if (step.exists && play && covers(*play, working.cost) && (!hasBest || scratch.best.cost > working.cost)) {
        scratch.best.set(&working);
        hasBest = true;
      }
    }
  }
  // A field without an activated content of this kind adds nothing at all.
  if (hasBest) {
    list.add(scratch.best);
  } else if (walked) {
    list.add(working);
  }
}

}  // namespace

std::optional<BigInteger> UpgradeHelper::getUpgradeValue(eFieldContent contentType, eUpgrade upgradeType,
                                                         eUpgradeValue valueType, int contentId, int level) {
  const UpgradeCurve* curve = curveOf(contentType, upgradeType);
  if (!curve) return std::nullopt;
  return curve->value(contentId, valueType, level);
}

bool UpgradeHelper::canUpgrade(eUpgrade upgradeType, eFieldContent contentType, int contentId) {
  const CorePlayData* play = currentPlayData();
  if (!play) return false;
  const int* field = recordField(upgradeType, contentType, contentId);
  // With no field to move the price is 0, so the answer says nothing about a step being possible;
  // upgrade changes no record for the same arguments.
  if (!field) return play->canDecreaseGold(BigInteger(0));
  // Static so that repeated checks reuse its storage, and separate from the search buffers so that
  // a check does not disturb them.
  static BigInteger counterCost;
  const NextStep step = nextStep(upgradeType, contentType, contentId, *field, counterCost);
  // `known` has to be tested first, because cost is null without it.
  return step.known && play->canDecreaseGold(*step.cost);
}

void UpgradeHelper::upgrade(eUpgrade upgradeType, eFieldContent contentType, int contentId) {
  switch (contentType) {
    case eFieldContent::FishingSpot:
    case eFieldContent::Stall:
    case eFieldContent::Delivery: {
      // Tests whether a step was taken, not the level's value, so a shown level of 0 would still
      // count.
      if (std::optional<int> newLevel = takeStep(upgradeType, contentType, contentId)) {
        EventManagerEx::Invoke(EventManager::Allocate<UIRefreshLinearQuestEvent>()->Config(
            eUIEvent::RefreshLinearQuest, questTypeOf(upgradeType)));
        logUpgradeEvent(contentType, upgradeType, contentId, *newLevel);
      }
      if (contentType == eFieldContent::FishingSpot && upgradeType == eUpgrade::ShipHire) {
        EventManagerEx::Invoke(EventManager::Allocate<HireAnglerEventArgs>()->Config(eFieldEvent::HireAngler, contentId));
      }
      raiseContentEvent(eFieldEvent::RefreshContentStatus, contentType, contentId);
      raiseContentEvent(eFieldEvent::ShowLevelUpEffect, contentType, contentId);
      break;
    }
    case eFieldContent::Deco:
      if (upgradeType == eUpgrade::DecoAmount && takeStep(upgradeType, contentType, contentId)) {
        raiseContentEvent(eFieldEvent::ShowLevelUpEffect, contentType, contentId);
      }
      break;
    default: break;
  }
}

bool UpgradeHelper::isMaxLevel(eUpgrade upgradeType, eFieldContent contentType, int contentId) {
  const int* field = recordField(upgradeType, contentType, contentId);
  if (!field) return false;
  // The comparison also holds for a saved level above the ceiling, for example 520 with curves
  // that end at 500.
  if (isCounter(upgradeType)) return *field >= counterCeiling(contentType, upgradeType, contentId);
  return !chainStep(upgradeType, *field).exists;
}

// The kind alone selects the texts, so the content type is not used. Stall 3 reaching product
// level 50 at prestige 2 sends Village_2, Stall_Upgrade and Stall_Id_3_product_Lv50.
void UpgradeHelper::logUpgradeEvent(eFieldContent, eUpgrade upgradeType, int contentId, int level) {
  const std::optional<AnalyticsKind> kind = analyticsKindOf(upgradeType);
  if (!kind || std::find(kind->milestones.begin(), kind->milestones.end(), level) == kind->milestones.end()) return;
  const CorePlayData* play = currentPlayData();
  if (!play) return;
  AnalyticsHelper::logEvent(engine::format(AnalyticsEvent::VillageEvent::Village_, play->curPrestigeId), kind->parameter,
                            engine::format(kind->valueFormat, contentId, level));
}

void UpgradeHelper::searchStallUpgradeData(QuickUpgradeList& list) {
  // The order matters twice: the earlier kind wins a tie in cost, and the last kind is the
  // fallback when nothing is affordable.
  static constexpr eUpgrade steps[] = {eUpgrade::StallProduct, eUpgrade::StallProcess};
  searchKind<StallDB, StallRow>(list, eDB::Stall, eTable::Stall, eFieldContent::Stall, steps);
}

void UpgradeHelper::searchDeliveryUpgradeData(QuickUpgradeList& list) {
  static constexpr eUpgrade steps[] = {eUpgrade::TransporterTransport, eUpgrade::TransportertProcess,
                                       eUpgrade::TransporterMove};
  searchKind<DeliveryDB, DeliveryRow>(list, eDB::Delivery, eTable::Delivery, eFieldContent::Delivery, steps);
}

void UpgradeHelper::searchFishingSpotUpgradeData(QuickUpgradeList& list) {
  static constexpr eUpgrade steps[] = {eUpgrade::ShipTransport, eUpgrade::ShipProcess, eUpgrade::ShipMove,
                                       eUpgrade::ShipHire};
  searchKind<FishingSpotDB, FishingSpotRow>(list, eDB::FishingSpot, eTable::FishingSpot, eFieldContent::FishingSpot,
                                            steps);
}

std::optional<QuickUpgradeData> UpgradeHelper::getQuickUpgradableData() {
  // Kept between calls for its storage, so it must be cleared before the searches add to it.
  static QuickUpgradeList candidates;
  candidates.clear();
  // The call order is the final tie-break: stalls before deliveries before fishing spots.
  searchStallUpgradeData(candidates);
  searchDeliveryUpgradeData(candidates);
  searchFishingSpotUpgradeData(candidates);
  const CorePlayData* play = currentPlayData();
  if (!play) return std::nullopt;

  const QuickUpgradeData* picked = nullptr;
  bool pickedAffordable = false;
  for (const QuickUpgradeData& candidate : candidates) {
    // A chain at its end would be offered as a step that does nothing.
    if (isMaxLevel(candidate.upgradeType, candidate.contentType, candidate.contentRow->id())) continue;
    const bool affordable = covers(*play, candidate.cost);
    // With 100 gold and candidates of 120, 90 and 70, 120 is picked first, 90 replaces it for
    // being affordable, then 70 for being cheaper. Equal candidates leave the earlier one in
    // place.
    if (!picked || (affordable && !pickedAffordable) ||
        (affordable == pickedAffordable && candidate.cost < picked->cost)) {
      picked = &candidate;
      pickedAffordable = affordable;
    }
  }
  if (!picked) return std::nullopt;
  // Returned as a copy, because `picked` points into the list that the next call clears.
  return *picked;
}
